/*
 * Plays an arrow's sounds in answer to its flight and collision events. Contacts and triggers both
 * end in PlayImpactOn, which filters them and looks up a sound by tag, while the whistle starts on
 * firing and stops on a contact or at the end of flight.
 */
#include "archery/arrow/ArrowAudioController.h"

#include "archery/arrow/ArrowFlyController.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/system/EnumNames.h"

namespace Halvesk {

void ArrowAudioController::PlayArrowShot() {
    arrowShotSound.PlaySound(*shootAudioSource);
}

void ArrowAudioController::PlaySoundByTag(std::string_view tag, bool shouldNotPlayMoreSounds) {
    if (hasHitWater) {
        return;
    }
    for (const SoundStructure& sound : arrowHitSounds) {
        if (EnumName(sound.tagType) == tag) {
            // Set after the check at the top, so the splash itself is heard and later impacts are
            // silent until ResetElement.
            hasHitWater = sound.tagType == TagType::Water;
            sound.PlaySound(*audioSource);
            hasAlreadyPlayed = shouldNotPlayMoreSounds;
        }
    }
}

void ArrowAudioController::Enabled() {
    WhileEnabled(arrowCollisionEvents->OnCollisionEnterEvent,
                 [this](const Collision& collision) { PlayImpactOn(*collision.collider); });
    WhileEnabled(arrowCollisionEvents->OnTriggerEnterEvent, &ArrowAudioController::PlayImpactOn);
}

void ArrowAudioController::PlayImpactOn(const Collider& other) {
    // The trigger around an enemy bears the tag of its flesh, but passing through it is a miss.
    const bool isNearMiss = other.IsTrigger() && HasTag(other.Object(), TagType::Blood);
    // An arrow that has not been fired touches things without a sound.
    if (arrowFlyController->IsFired() && !hasAlreadyPlayed && !isNearMiss) {
        PlaySoundByTag(other.Object().tag, false);
    }
}

void WooshSoundController::PlayWooshSound() {
    wooshSource->Play();
}

void WooshSoundController::StopWooshSound() {
    wooshSource->Stop();
}

// Needs the references that the template sets, as it subscribes to both at once.
void WooshSoundController::Awake() {
    arrowFlyController->OnArrowFired.Add(this, &WooshSoundController::PlayWooshSound);
    collisionEvents->OnCollisionEnterEvent.Add(this, &WooshSoundController::StopWooshSound);
    // An arrow that a trigger stops has no contact, and would whistle for ever.
    arrowFlyController->OnStopFlying.Add(this, &WooshSoundController::StopWooshSound);
}

} // namespace Halvesk
