/*
 * Raises a storm above the point of impact, fits its trigger column to the ground below and fades
 * its sound. RaiseStorm starts it all on each client that runs it, while the owner alone announces
 * the lifetime.
 */
#include "archery/spells/StormSpell.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Halvesk {
namespace {

constexpr float volumeDecreaseTimeDivider = 1.35f;
constexpr float volumeDecreaseRate = 0.35f;

} // namespace

void StormSpell::RaiseStorm(const Collision& collision, float height, float duration) {
    ShowAt(collision.FirstPoint().point + Axis::Up * height);
    // Must follow ShowAt, as the ray starts from the spell's new position.
    AdjustColliderHeight();
    if (IsMine()) {
        AnnounceLifetime();
    }
    // For a duration of 13.5 the fade starts after 10 seconds and takes about 2 more, from 0.7
    // down at 0.35 a second.
    StartRoutine(FadeSound(duration / volumeDecreaseTimeDivider));
}

void StormSpell::Reset() {
    AreaSpell::Reset();
    // The fade ends at zero, so a reused storm would be silent without this.
    audioSource->volume = baseVolumeValue;
}

void StormSpell::AdjustColliderHeight() {
    LayerMask layers = LayerMask::Default();
    for (const LayerType excluded : abilityData->wyvernLayersToExlude) {
        layers = layers & ~LayerMask::Of(excluded);
    }
    if (const auto hit = Physics::Raycast(Object().Position(), Axis::Down, Infinity, layers, Triggers::Ignore)) {
        // With ground 20 below, the centre lies 10 down and the column is 19 high. If the ray
        // meets nothing, the previous shape stays.
        aOECollider->SetCenter(Axis::Down * (hit->distance / 2));
        aOECollider->SetShape(CapsuleShape{.radius = abilityData->spellRadius, .height = hit->distance - 1});
    }
}

Routine StormSpell::FadeSound(float realDelay) {
    co_await RealSeconds(realDelay);
    while (audioSource->volume > 0) {
        audioSource->volume = std::max(audioSource->volume - volumeDecreaseRate * Time::Delta(), 0.0f);
        co_await NextFrame();
    }
    audioSource->Stop();
}

} // namespace Halvesk
