/*
 * Switches the fall trigger by health, on at exactly zero and off otherwise, and plays the child
 * particle systems on the first touch of terrain or ground outside water. The puff is then spent
 * until the component is disabled.
 */
#include "environment/props/ShowDust.h"

#include "archery/hits/HealthStateController.h"
#include "environment/water/FallIntoWaterSplashController.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void ShowDust::SetActive(bool shouldBeActive) {
    if (fallTrigger) {
        fallTrigger->SetEnabled(shouldBeActive);
    }
}

void ShowDust::Enabled() {
    if (healthStateController) {
        healthStateController->OnHealthPointsChanged.Add(this, &ShowDust::HealthChanged);
        // Catches up with the present health, since a change made while this was disabled raised
        // no call here.
        SetActive(healthStateController->CurrentHealthPoints() == 0);
    }
}

void ShowDust::Disabled() {
    if (healthStateController) {
        healthStateController->OnHealthPointsChanged.Remove(this, &ShowDust::HealthChanged);
    }
    // Rearms the puff for the next time the object is enabled.
    canBePlayed = true;
}

void ShowDust::TriggerEntered(Collider& other) {
    const bool isGround = HasTag(other.Object(), TagType::Terrain) || HasTag(other.Object(), TagType::Ground);
    // A refused touch does not use up the puff, so a later touch on dry ground can still raise it.
    if (!isGround || !canBePlayed || (isInWaterDetector && isInWaterDetector->IsInWater())) {
        return;
    }
    for (const Ref<ParticleSystem>& dust : Object().GetAllInChildren<ParticleSystem>()) {
        dust->Play();
    }
    canBePlayed = false;
}

} // namespace Halvesk
