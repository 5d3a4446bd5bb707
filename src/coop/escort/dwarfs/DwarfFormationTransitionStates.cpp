/*
 * Carries one dwarf between the road and the shield line. Initialize measures the way and picks an
 * animation, HandleUpdate then advances one half at a time, and the end of the second half reports
 * the reached state to the dwarf's formation controller, which stops the updates. The middle
 * dwarf's transitions are over within Initialize. Initialize has to run before HandleUpdate,
 * because it sets the distances and angles and clears the progress of the previous run.
 */
#include "coop/escort/dwarfs/DwarfFormationTransitionStates.h"

#include "coop/escort/dwarfs/DwarfAnimatorController.h"
#include "coop/escort/dwarfs/DwarfController.h"
#include "coop/escort/dwarfs/DwarfsFormationController.h"
#include "enemies/curves/Spline.h"
#include "enemies/routes/RouteController.h"
#include "foundation/match/OnJoinSynchronizerController.h"

namespace Halvesk {
namespace {

/// The share of a turn or a walk that this frame adds. Nothing to do makes it infinite, which ends that half at once.
float ProgressStep(float speed, float amount) {
    // A turn of 90 degrees at 240 degrees per second gains 240 / 90 * 0.02, about 0.053, in a
    // frame of 0.02 s, and so takes 0.375 s in all.
    return speed / amount * Time::Delta();
}

} // namespace

void MiddleDwarfDefensiveFormationTransitionState::Initialize() {
    dwarfController->DisableMovement();
    dwarfAnimatorController->PlayShieldingAnim();
    dwarfInFormationController->SetFormationState(DwarfFormationState::Defensive);
}

void MiddleDwarfRunningFormationTransitionState::Initialize() {
    dwarfAnimatorController->PlayIdleAnim();
    // Running here means ready on the road, not moving: the troop's controller enables the
    // movement later, through Run.
    dwarfInFormationController->SetFormationState(DwarfFormationState::Running);
}

void SideDwarfDefensiveFormationTransitionState::Awake() {
    const float spotScale = defensiveSpot ? defensiveSpot->Scale().x : 1;
    // Swaps the spot's scale for the dwarf's. With a dwarf scaled 1.5 and a spot scaled 0.5 this
    // is 3, and GetTargetPosition gets 0.5 * 3 = 1.5 again. Only x is read, so both are taken as
    // evenly scaled; a zero scale gives 1 instead of a division by zero.
    scaleMultiplier = spotScale != 0 ? Object().Scale().x / spotScale : 1;
}

void SideDwarfDefensiveFormationTransitionState::Enabled() {
    WhileEnabled(OnJoinSynchronizerController::OnGameSynchronized,
                 &SideDwarfDefensiveFormationTransitionState::UpdateStartingOrientation);
}

Vector3 SideDwarfDefensiveFormationTransitionState::GetTargetPosition() const {
    const Vector3 offset = dwarfController->ModelOffset * scaleMultiplier;
    // The spot's rotation applies because the dwarf has already turned to it when it starts to
    // back up. At scale 1, a model 0.4 to one side of the root puts the root 0.4 to the other side
    // of the spot.
    return defensiveSpot->Position() - defensiveSpot->Rotation() * (defensiveSpot->Scale() * offset);
}

void SideDwarfDefensiveFormationTransitionState::Initialize() {
    SceneObject& dwarf = Object();
    dwarfController->DisableMovement();
    formationChangeMovingProgress = 0;
    formationChangeRotatingProgress = 0;
    // The distance and the angle below are measured from this pose, so it is taken first.
    UpdateStartingOrientation();
    targetRotation = defensiveSpot->Rotation();
    distanceToMove = Distance(startingPosition, GetTargetPosition());
    angleToRotate = Angle(startingRotation, targetRotation);
    // Selects the animation only, since Slerp finds its own way round. An angle of exactly 0
    // counts as right.
    isRotatingRight = SignedAngle(dwarf.Forward(), defensiveSpot->Forward(), Axis::Up) >= 0;
    if (isRotatingRight) {
        dwarfAnimatorController->PlayRotatingRightAnim();
    } else {
        dwarfAnimatorController->PlayRotatingLeftAnim();
    }
}

void SideDwarfDefensiveFormationTransitionState::UpdateStartingOrientation() {
    startingPosition = Object().Position();
    startingRotation = Object().Rotation();
}

void SideDwarfDefensiveFormationTransitionState::HandleUpdate() {
    // A paused frame would multiply the infinite step of a finished half by zero.
    if (Time::Delta() <= 0) {
        return;
    }
    SceneObject& dwarf = Object();
    if (formationChangeRotatingProgress < 1) {
        formationChangeRotatingProgress += ProgressStep(dwarfInFormationController->RotationSpeed(), angleToRotate);
        // The spot is read anew each frame, so the turn ends in its present rotation, while the
        // duration stays as Initialize measured it. The clamp absorbs the overshoot of the last
        // step, even an infinite one.
        dwarf.SetRotation(Slerp(startingRotation, defensiveSpot->Rotation(), Clamp01(formationChangeRotatingProgress)));
        if (formationChangeRotatingProgress >= 1) {
            dwarfAnimatorController->PlayRunningBackAnim();
        }
        return;
    }
    if (formationChangeMovingProgress < 1) {
        formationChangeMovingProgress += ProgressStep(dwarfInFormationController->MovementSpeed(), distanceToMove);
        dwarf.SetPosition(Lerp(startingPosition, GetTargetPosition(), Clamp01(formationChangeMovingProgress)));
        if (formationChangeMovingProgress >= 1) {
            dwarfAnimatorController->PlayShieldingAnim();
            dwarfInFormationController->SetFormationState(DwarfFormationState::Defensive);
        }
    }
}

void SideDwarfRunningFormationTransitionState::Initialize() {
    SceneObject& dwarf = Object();
    dwarfAnimatorController->PlayRunningAnim();
    formationChangeMovingProgress = 0;
    formationChangeRotatingProgress = 0;
    startingPosition = dwarf.Position();
    startingRotation = dwarf.Rotation();
    Vector3 roadForward = dwarf.Forward();
    // Without a spline the dwarf stays where it is: the distance is 0, so the walk ends in the
    // first frame that is not paused.
    targetPosition = startingPosition;
    if (const Spline* spline = routeController->Spline()) {
        targetPosition = spline->GetPointAtDistance(routeController->CurrentDistanceOnSpline);
        roadForward = Flat(spline->GetForwardAtDistance(routeController->CurrentDistanceOnSpline));
    }
    targetRotation = LookRotation(roadForward);
    distanceToMove = Distance(startingPosition, targetPosition);
    angleToRotate = Angle(startingRotation, targetRotation);
    isRotatingRight = SignedAngle(dwarf.Forward(), roadForward, Axis::Up) >= 0;
}

void SideDwarfRunningFormationTransitionState::HandleUpdate() {
    // Infinity times zero is not a number, which is neither below 1 nor at least 1: that half
    // would be skipped without its closing branch, and the Running state might never be reported.
    if (Time::Delta() <= 0) {
        return;
    }
    SceneObject& dwarf = Object();
    // The walk comes first here, in the rotation the dwarf had in the line, and the turn follows
    // on the road.
    if (formationChangeMovingProgress < 1) {
        formationChangeMovingProgress += ProgressStep(dwarfInFormationController->MovementSpeed(), distanceToMove);
        dwarf.SetPosition(Lerp(startingPosition, targetPosition, Clamp01(formationChangeMovingProgress)));
        if (formationChangeMovingProgress >= 1) {
            if (isRotatingRight) {
                dwarfAnimatorController->PlayRotatingRightAnim();
            } else {
                dwarfAnimatorController->PlayRotatingLeftAnim();
            }
        }
        return;
    }
    if (formationChangeRotatingProgress < 1) {
        formationChangeRotatingProgress += ProgressStep(dwarfInFormationController->RotationSpeed(), angleToRotate);
        dwarf.SetRotation(Slerp(startingRotation, targetRotation, Clamp01(formationChangeRotatingProgress)));
        if (formationChangeRotatingProgress >= 1) {
            dwarfAnimatorController->PlayIdleAnim();
            dwarfInFormationController->SetFormationState(DwarfFormationState::Running);
        }
    }
}

} // namespace Halvesk
