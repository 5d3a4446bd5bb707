/*
 * Holds two separate ways to light an arrow. ArrowFire answers a collision with a fireplace by
 * starting its Fire routine, a single ignition sound and a burning loop, and StopFire ends these
 * with a sound of its own. FireArrowReal only plays its particles, when it enters a cauldron's
 * trigger.
 */
#include "archery/looks/ArrowFire.h"

#include "archery/looks/Fire.h"
#include "foundation/layers/TagType.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

void PlayOneOf(const AudioClips& clips, AudioSource& source) {
    constexpr float highestPitch = 1.2f;
    static RandomSource random;
    source.clip = random.Pick(clips);
    source.pitch = random.Range(1.0f, highestPitch);
    source.Play();
}

} // namespace

void ArrowFire::StartFire() {
    StartRoutine(fire->FireStart());
    const auto& [single, burning] = fireSounds;
    // A source that is still playing is left alone, so striking a fireplace again does not restart
    // its sound.
    if (!fireArrow.empty() && !single->IsPlaying()) {
        PlayOneOf(fireArrow, *single);
    }
    if (!burnArrow.empty() && !burning->IsPlaying()) {
        burning->loop = true;
        PlayOneOf(burnArrow, *burning);
    }
}

void ArrowFire::StopFire() {
    StartRoutine(fire->FireStop());
    const auto& [single, burning] = fireSounds;
    // No check for a playing sound here: the extinction takes the source over from the ignition.
    if (!extinctionArrow.empty()) {
        PlayOneOf(extinctionArrow, *single);
    }
    burning->loop = false;
    burning->Stop();
}

void ArrowFire::CollisionEntered(const Collision& collision) {
    if (HasTag(*collision.object, TagType::Fireplace)) {
        isFired = true;
        StartFire();
    }
}

void FireArrowReal::SetOnFire() {
    fire->Play();
}

void FireCauldronForArrow::TriggerEntered(Collider& other) {
    if (const Ref<FireArrowReal> arrow = other.Get<FireArrowReal>()) {
        arrow->SetOnFire();
    }
}

} // namespace Halvesk
