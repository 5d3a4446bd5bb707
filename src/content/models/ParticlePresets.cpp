/*
 * Fills in ParticleSettings for ready-made effects and attaches them to scene objects. The looping
 * effects list their settings whole, while the bursts start from Burst and then overwrite what
 * differs; Fireball goes one step further and starts from Puff. Fields that a preset leaves out
 * keep the defaults of ParticleSettings. Sizes grow with `scale`, but lifetimes and particle
 * counts do not, so a larger effect is no denser or longer.
 */
#include "content/models/ParticlePresets.h"

#include "content/models/Palette.h"

namespace Halvesk {
namespace {

// White rather than black, so that blending between this and Colors::White changes the alpha alone
// and doesn't darken the colour on the way.
constexpr Color Unseen = Colors::White.WithAlpha(0);
constexpr Gradient FadeInAndOut{{0, Unseen}, {0.2f, Colors::White}, {0.55f, Colors::White}, {1, Unseen}};
// Ends at zero alpha, so a flame fades away before its particle is removed.
constexpr Gradient FlameColors{{0, Color::Hex(0xFFE9A0, 0.3f)},
                               {0.15f, Palette::Flame},
                               {0.5f, Palette::Fire.WithAlpha(0.9f)},
                               {1, Color::Hex(0xB0200A, 0)}};

ParticleSettings Burst(int count, const Color& color) {
    // With a rate of 0 the whole effect comes from the one burst of `count` particles.
    return {.isLooping = false, .duration = 0.05f, .rate = 0, .burst = count, .cone = 180, .color = color};
}

} // namespace

namespace Particles {

ParticleSettings Fire(float scale) {
    // At 26 a second and at most 0.85 seconds each, about 22 particles live at once, well under
    // the limit of 64. Raising the rate or the lifetime has to keep that product below it.
    return {.rate = 26,
            .maxParticles = 64,
            .radius = 0.22f * scale,
            .speed = {0.1f * scale, 0.4f * scale},
            .minDrift = Axis::Up * scale,
            .maxDrift = Axis::Up * (1.9f * scale),
            .lifetime = {0.5f, 0.85f},
            .size = {0.75f * scale, 1.1f * scale},
            .sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.25f}},
            .colorOverLife = FlameColors,
            .look = ParticleLook::Cloud,
            .glow = 0.45f,
            .spin = {-90, 90}};
}

ParticleSettings Smoke(float scale) {
    return {.rate = 4,
            .maxParticles = 48,
            .radius = 0.2f * scale,
            .speed = {0.1f * scale, 0.3f * scale},
            .minDrift = Vector3{0.1f, 0.7f, 0} * scale,
            .maxDrift = Vector3{0.35f, 1.1f, 0.15f} * scale,
            .lifetime = {2.5f, 4},
            .size = {1.6f * scale, 2.4f * scale},
            .sizeOverLife = {{0, 0.35f}, {1, 1}},
            .color = Palette::Smoke.WithAlpha(0.5f),
            .colorOverLife = FadeInAndOut,
            .look = ParticleLook::Cloud,
            .spin = {-25, 25}};
}

ParticleSettings Motes(const Color& color, float scale) {
    return {.rate = 18,
            .maxParticles = 64,
            .radius = 0.5f * scale,
            .cone = 180,
            .speed = {0.1f * scale, 0.4f * scale},
            .lifetime = {0.6f, 1.3f},
            .size = {0.12f * scale, 0.28f * scale},
            .color = color,
            .colorOverLife = FadeInAndOut,
            .look = ParticleLook::Star,
            .glow = 0.5f,
            .spin = {-120, 120}};
}

ParticleSettings Halo(const Color& color, float scale) {
    return {.rate = 3,
            .maxParticles = 4,
            .speed = 0,
            .isLocal = true,
            .size = {0.95f * scale, 1.1f * scale},
            .color = color.WithAlpha(color.a * 0.4f),
            .colorOverLife = {{0, Unseen}, {0.333f, Colors::White}, {0.667f, Colors::White}, {1, Unseen}},
            .glow = 0.85f};
}

ParticleSettings Sparks(const Color& color, float scale) {
    ParticleSettings sparks = Burst(16, color);
    sparks.speed = {2 * scale, 6 * scale};
    sparks.gravity = 6 * scale;
    sparks.drag = 2;
    sparks.lifetime = {0.2f, 0.55f};
    sparks.size = {0.07f * scale, 0.12f * scale};
    sparks.glow = 0.6f;
    sparks.stretch = 0.05f;
    return sparks;
}

ParticleSettings Puff(const Color& color, float scale) {
    ParticleSettings puff = Burst(8, color);
    puff.radius = 0.15f * scale;
    puff.speed = {0.6f * scale, 1.6f * scale};
    // Negative gravity makes the puff rise while the drag slows its spread.
    puff.gravity = -0.5f * scale;
    puff.drag = 3;
    puff.lifetime = {0.5f, 1};
    puff.size = {0.7f * scale, 1.1f * scale};
    puff.sizeOverLife = {{0, 0.35f}, {0.3f, 0.8f}, {1, 1}};
    puff.colorOverLife = {{0, Colors::White.WithAlpha(0.8f)}, {1, Unseen}};
    puff.look = ParticleLook::Cloud;
    puff.spin = {-60, 60};
    return puff;
}

ParticleSettings Debris(const Color& color, float scale) {
    ParticleSettings debris = Burst(12, color);
    debris.cone = 70;
    // Gravity stays fixed here, and the height of a throw grows with the square of its speed. The
    // square root thus makes height grow in step with `scale`: at 4, speeds double and pieces fly
    // four times as high.
    debris.speed = {2 * std::sqrt(scale), 5 * std::sqrt(scale)};
    debris.gravity = 14;
    debris.lifetime = {0.4f, 0.85f};
    debris.size = {0.1f * scale, 0.24f * scale};
    debris.look = ParticleLook::Shard;
    debris.spin = {-500, 500};
    return debris;
}

ParticleSettings Fireball(float scale) {
    // White, because the gradient below brings the colours. The growth, rise, drag and spin of the
    // puff are kept, at 0.65 of the scale.
    ParticleSettings ball = Puff(Colors::White, scale * 0.65f);
    ball.burst = 22;
    ball.lifetime = {0.45f, 0.9f};
    ball.colorOverLife = {{0, Color::Hex(0xFFF4C0)},
                          {0.2f, Palette::Flame},
                          {0.45f, Palette::Fire},
                          {0.75f, Color::Hex(0x6A2A14, 0.6f)},
                          {1, Palette::Smoke.WithAlpha(0)}};
    ball.glow = 0.3f;
    return ball;
}

ParticleSettings Shockwave(const Color& color, float scale) {
    ParticleSettings wave = Burst(1, color);
    wave.maxParticles = 4;
    wave.speed = 0;
    wave.lifetime = 0.55f;
    wave.size = scale;
    // A single particle is the whole ring. It reaches 0.7 of its final width in the first third of
    // its life and then slows, ending as wide as `scale`.
    wave.sizeOverLife = {{0, 0.1f}, {0.35f, 0.7f}, {1, 1}};
    wave.colorOverLife = {{0.2f, Colors::White}, {1, Unseen}};
    wave.look = ParticleLook::Ring;
    wave.glow = 0.4f;
    wave.isFlat = true;
    return wave;
}

} // namespace Particles

ParticleSystem& AddParticles(SceneObject& parent, std::string name, const ParticleSettings& settings,
                             const Vector3& position) {
    // The system gets a child of its own, so `position` moves the effect without moving the
    // parent.
    return parent.AddChild(std::move(name), position).Add<ParticleSystem>(settings);
}

} // namespace Halvesk
