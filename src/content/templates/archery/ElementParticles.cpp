/*
 * Turns an element into particle settings in steps: its base colour feeds a gradient over each
 * particle's life, the aura uses that gradient, and the wake reworks the aura. The lighter variant
 * scales down whatever settings it is given. Results are plain values, so a caller may adjust one
 * without touching another.
 */
#include "content/templates/archery/ElementParticles.h"

#include "content/models/Palette.h"

namespace Halvesk {
namespace {

// The ramps all end at alpha 0, so particles fade instead of popping out. Ice and None share the
// default ramp, which starts white.
Gradient ColorOverLife(AbilityParticleType element) {
    const Color color = ElementColor(element);
    switch (element) {
    case AbilityParticleType::Fire:
        return {{0, Palette::Flame}, {0.2f, color}, {0.6f, Palette::Red}, {1, Palette::Charcoal.WithAlpha(0)}};
    case AbilityParticleType::dark:
        return {{0, color}, {0.6f, color.Shaded(0.4f)}, {1, color.Shaded(0.1f).WithAlpha(0)}};
    default: return {{0, Colors::White}, {0.4f, color}, {1, color.WithAlpha(0)}};
    }
}

} // namespace

Color ElementColor(AbilityParticleType element) {
    switch (element) {
    case AbilityParticleType::Fire: return Palette::Fire;
    case AbilityParticleType::Ice: return Palette::Ice;
    case AbilityParticleType::dark: return Palette::DarkMagic;
    case AbilityParticleType::None: break;
    }
    return Colors::White;
}

ParticleSettings ElementAura(AbilityParticleType element, float scale) {
    const bool isIce = element == AbilityParticleType::Ice;
    return {.playsWhenEnabled = false,
            .rate = 60,
            .radius = 0.3f * scale,
            .cone = 180,
            .speed = 0.3f * scale,
            .gravity = (isIce ? 2.0f : -5.0f) * scale,
            .lifetime = {0.35f, 0.65f},
            .size = {0.5f * scale, 0.9f * scale},
            .sizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0.3f}},
            .colorOverLife = ColorOverLife(element),
            .look = isIce ? ParticleLook::Star : ParticleLook::Soft,
            .glow = element == AbilityParticleType::dark ? 0.1f : 0.4f,
            .spin = {-90, 90}};
}

ParticleSettings ElementWake(AbilityParticleType element) {
    ParticleSettings wake = ElementAura(element, 1.3f);
    wake.lifetime = {0.6f, 1};
    wake.gravity /= 3;
    wake.glow = 0.1f;
    wake.playsWhenEnabled = true;
    // Emission is by distance alone: ten units of travel leave about 15 particles, and an object
    // at rest leaves none.
    wake.rate = 0;
    wake.ratePerDistance = 1.5f;
    return wake;
}

ParticleSettings Lighter(ParticleSettings settings) {
    constexpr float share = 0.4f;
    constexpr float growth = 1.2f;
    settings.rate *= share;
    settings.ratePerDistance *= share;
    // Rounded up, so that a small burst does not vanish: 1 * 0.4 becomes 1, while 0 stays 0.
    settings.burst = CeilToInt(static_cast<float>(settings.burst) * share);
    settings.size = {settings.size.min * growth, settings.size.max * growth};
    return settings;
}

} // namespace Halvesk
