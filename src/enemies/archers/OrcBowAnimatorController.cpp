/*
 * Keeps the bow's two flags and the animator's parameters in step by changing both in the setters,
 * which Exchange uses too.
 */
#include "enemies/archers/OrcBowAnimatorController.h"

#include "enemies/ground/HumanoidParameters.h"
#include "platform/animation/Animator.h"

namespace Halvesk {

void OrcBowAnimatorController::SetIsCharging(bool value) {
    isCharging = value;
    animator->SetBool(HumanoidParameters::bowCharge, value);
}

void OrcBowAnimatorController::SetIsShooting(bool value) {
    isShooting = value;
    animator->SetBool(HumanoidParameters::bowShoot, value);
}

// Clearing the fields alone would leave the animator with its last charge or shot.
void OrcBowAnimatorController::ResetElement() {
    SetIsCharging(false);
    SetIsShooting(false);
}

void OrcBowAnimatorController::Exchange(Stream& stream) {
    stream.Value(isCharging, this, &OrcBowAnimatorController::SetIsCharging);
    stream.Value(isShooting, this, &OrcBowAnimatorController::SetIsShooting);
}

} // namespace Halvesk
