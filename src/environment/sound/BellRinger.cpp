/*
 * Remembers whether the last arrow to hit the bell was the local player's, and plays a short-lived
 * copy of the sound object when the chosen collider strikes. The bell's collision events set
 * wasLastArrowMine, and the component's own collisions read it.
 */
#include "environment/sound/BellRinger.h"

#include "archery/arrow/ArrowFlyController.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void BellRinger::Awake() {
    bellCollisionEvents->OnCollisionEnterEvent.Add(this, &BellRinger::SetWasMyArrowOnLastCollision);
}

void BellRinger::SetWasMyArrowOnLastCollision(const Collision& collision) {
    // Anything but an arrow leaves the flag as it was, so a blow from the clapper doesn't clear
    // it.
    if (const Ref<ArrowFlyController> arrow = collision.object->Get<ArrowFlyController>()) {
        wasLastArrowMine = arrow->IsMine();
    }
}

void BellRinger::CollisionEntered(const Collision& collision) {
    // The rest is counted from the last strike that rang: at 0.5 seconds, after a ring at 10.0 a
    // strike at 10.3 is dropped and one at 10.6 rings.
    const bool hasRested = Time::Now() - timeLastSoundPlayed > minDelayBetweenBlSoundPlay;
    if (collision.collider != colliderThatMakesRing || !wasLastArrowMine || !hasRested) {
        return;
    }
    timeLastSoundPlayed = Time::Now();
    SceneObject& ring = bellSound.Instantiate(Object().Position());
    ring.Get<AudioSource>()->Play();
    ring.Destroy(soundObjectTime);
}

} // namespace Halvesk
