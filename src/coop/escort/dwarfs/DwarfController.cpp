/*
 * Ties together one dwarf's movement, animation, model and weapon. Initialize hands over the
 * references for the current quality level, lets the master assign the route, and then matches the
 * animation to the speed. Speed changes pass through SetDwarfSpeed, which keeps movement and
 * animation in step, whether they come from a direct call or from the gradual change in Update.
 * The model's sideways offset is drawn once in Awake and applied whenever a model becomes
 * available.
 */
#include "coop/escort/dwarfs/DwarfController.h"

#include "coop/escort/dwarfs/DwarfAnimatorController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"

namespace Halvesk {
namespace {

/// Each client draws the dwarfs' spacing, stride out of line and weapons for itself, apart from the rules' numbers.
RandomSource bearing(0x62656172);

} // namespace

void DwarfController::Awake() {
    if (isSettingOffset) {
        FormationOffset = {0, 0, bearing.Range(randomMin, randomMax)};
        ModelOffset = {bearing.Range(modelOffsetMin, modelOffsetMax), 0, 0};
        // The model may not be known yet; the offset is then applied when SetReferences supplies
        // one.
        if (modelTransform) {
            modelTransform->SetLocalPosition(ModelOffset);
        }
    }
}

void DwarfController::Initialize(RoutePoint& routePoint) {
    // Comes first because it supplies the animator and the weapon list. Without an animator the
    // speed multiplier below would be dropped, and an empty list would leave no weapon to draw.
    referenceSetter->SetReferences();
    if (Network::IsMaster()) {
        dwarfMovementController->SetRoute(routePoint);
    }
    dwarfAnimatorController->SetSpeedMultiplierBasedOnDwarfSpeed(dwarfMovementController->Speed());
    randomDwarfWeaponController->RandomizeWeapon();
}

void DwarfController::Update() {
    if (!CanChangeSpeed) {
        return;
    }
    // From a multiplier of 1, a factor of -0.5 over a frame of 0.02 gives 0.99.
    const float multiplier = dwarfMovementController->LocalSpeedMultiplier + SpeedFactorOvertime * Time::Delta();
    // A slowdown never reaches zero or turns negative: a step that would do so is dropped and the
    // last positive multiplier stays.
    if (multiplier > 0) {
        SetDwarfSpeed(multiplier);
    }
}

void DwarfController::SetDwarfSpeed(float speed) {
    dwarfMovementController->LocalSpeedMultiplier = speed;
    // The speed is read back after the multiplier is stored, so the animation follows the new
    // pace.
    dwarfAnimatorController->SetSpeedMultiplierBasedOnDwarfSpeed(dwarfMovementController->Speed());
}

void DwarfController::ChangeDwarfSpeedOverTime(float speedFactorOvertime) {
    CanChangeSpeed = true;
    SpeedFactorOvertime = speedFactorOvertime;
}

void DwarfController::ResetSpeed() {
    SetDwarfSpeed(1);
    // Ends the gradual change, which would otherwise move the multiplier away from 1 again in the
    // next Update.
    CanChangeSpeed = false;
}

void DwarfController::EnableMovement() {
    dwarfMovementController->EnableMovement();
}

void DwarfController::DisableMovement() {
    dwarfMovementController->DisableMovement();
}

void DwarfController::RunRuningAnim() {
    dwarfAnimatorController->PlayRunningAnim();
}

void DwarfController::RunShieldAnim() {
    dwarfAnimatorController->PlayShieldingAnim();
}

void DwarfController::SetReferences(Ref<SceneObject> newModelTransform) {
    modelTransform = newModelTransform;
    if (modelTransform && isSettingOffset) {
        modelTransform->SetLocalPosition(ModelOffset);
    }
}

void DwarfReferencesSetter::SetReferences() {
    switch (GameInfoCore::GameQuality) {
    case Quality::Mobile: SetReferences(dwarfReferencesMobile); break;
    case Quality::PC: SetReferences(dwarfReferencesPC); break;
    // An unknown quality leaves the references as they were.
    default: Log::Error("Undefined game quality !!!"); break;
    }
}

void DwarfReferencesSetter::SetReferences(const DwarfReferences& dwarfReferences) {
    randomDwarfWeaponController->SetReferences(dwarfReferences.dwarfWeapons);
    dwarfAnimatorController->SetReferences(dwarfReferences.animator);
    dwarfController->SetReferences(dwarfReferences.modelTransform);
}

void RandomDwarfWeaponController::RandomizeWeapon() {
    if (dwarfWeapons.empty()) {
        return;
    }
    // All weapons are switched off first, so that exactly one is shown even when this runs again.
    for (const Ref<SceneObject>& weapon : dwarfWeapons) {
        weapon->SetActive(false);
    }
    bearing.Pick(dwarfWeapons)->SetActive(true);
}

} // namespace Halvesk
