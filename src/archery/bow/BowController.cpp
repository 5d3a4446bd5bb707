/*
 * Runs the bow's cycle of draw, release and return to rest. While arrow and hand are both
 * attached, the distance to the drawing hand sets the tension; letting go above the minimum frees
 * the hand and starts the release, which shoots and then runs the tension down to 0. The tension
 * drives the animator, the haptics and the decision to shoot. The owner decides on attaching and
 * releasing, and Exchange carries the resulting state to the other copies.
 */
#include "archery/bow/BowController.h"

#include "archery/bow/ArrowHandController.h"
#include "archery/bow/DrawingHand.h"
#include "devtools/TesterMenu.h"
#include "foundation/game/Quality.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputAction.h"
#include "player/haptics/HapticsController.h"

namespace Halvesk {
namespace {

constexpr float hapticStep = 0.1f;
/// Tension lost in a second.
constexpr float releaseAnimationSpeed = 10;

} // namespace

void BowController::SetIsArrowAttached(bool attached) {
    if (!attached) {
        // Runs even if the arrow is already in the hand, so OnArrowDetach can be raised without a
        // preceding attach.
        arrowHandController->AttachArrowToHand();
    } else if (!isArrowAttached || arrowHandController->IsAttachArrowAnimationPlaying()) {
        // Repeating the call for a seated arrow does nothing, which keeps the sound from playing
        // twice. A running glide still gets through, because AttachArrowToBow is what ends it. The
        // test needs the old state, so the field is assigned last.
        arrowHandController->AttachArrowToBow();
    }
    isArrowAttached = attached;
}

void BowController::SetIsHandAttached(bool attached) {
    if (attached) {
        arrowHandController->AttachHandToBow();
    } else {
        arrowHandController->DetachHand();
    }
    isHandAttached = attached;
}

void BowController::SetBowAnimationNormalizedTime(float tension) {
    // The clamp makes a release end on exactly 0, the value that Update and PlayRelease compare
    // with.
    bowAnimationNormalizedTime = Clamp01(tension);
    bowAnimator->Scrub(bowAnimationNormalizedTime);
}

float BowController::MinimalBowTensionToShoot() {
    // The first value is for PC, the second for mobile. At 0.75 tension per unit, the string must
    // be drawn more than 0.4 units on PC and about 0.47 on mobile.
    return ForQuality(0.30f, 0.35f);
}

float BowController::ArrowVelocityMultiplier() {
    return ForQuality(0.75f, 1.5f);
}

Ref<SceneObject> BowController::ArrowHandGrip() const {
    return SettingsUtility::IsArrowHandOffseted() ? arrowHandGripOffseted : arrowHandGrip;
}

void BowController::DetachHand() {
    // Lets the string go without a shot: no release starts, and the arrow stays on the bow.
    SetIsHandAttached(false);
    SetBowAnimationNormalizedTime(0);
}

void BowController::InitializeWithPlayer() {
    SetEnabled(true);
    bowAnimator->Scrub(0);
}

void BowController::SetReferences() {
    bowParentDefaultLocalRotation = bowParent->LocalRotation();
}

void BowController::ResetElement() {
    distancePart = 0;
    lerpValue = 0;
    SetBowAnimationNormalizedTime(0);
    ReturnArrowAndHand();
}

void BowController::Enabled() {
    WhileEnabled(interactionInput->OnPressed, [this] { NoteDrawInput(true); });
    WhileEnabled(interactionInput->OnReleased, [this] { NoteDrawInput(false); });
}

void BowController::Update() {
    if (TesterMenu::IsAutoShoot) {
        AutoShoot();
        return;
    }

    if (isArrowAttached && isHandAttached) {
        // While the tension runs down after a release neither branch applies, so the bow keeps its
        // aim until the string is at rest.
        FollowDrawingHand();
    } else if (bowAnimationNormalizedTime == 0) {
        TurnBackToRest();
    }

    if (canRelase && CanReleaseArrow() && IsMine()) {
        // Only the hand comes off here. Arrow and tension stay, because PlayRelease needs both for
        // CanShoot later in this same Update.
        SetIsHandAttached(false);
        IsReleaseAnimationPlaying = true;
    }

    if (IsReleaseAnimationPlaying) {
        PlayRelease();
    } else if (IsMine()) {
        PulseAtEachTenth();
    }
}

void BowController::Exchange(Stream& stream) {
    stream.Value(IsReleaseAnimationPlaying);
    stream.Value(isArrowAttached, this, &BowController::SetIsArrowAttached);
    stream.Value(isHandAttached, this, &BowController::SetIsHandAttached);
    stream.Value(bowAnimationNormalizedTime, this, &BowController::SetBowAnimationNormalizedTime);
}

void BowController::NoteDrawInput(bool isPressed) {
    if (IsMine()) {
        canRelase = !isPressed;
    }
    if (TesterMenu::IsAutoShoot) {
        canAutoShoot = isPressed;
    }
}

float BowController::DrawDistance() const {
    // Measured to the plain grip even if the bow turns towards the offset one, so that setting
    // changes the aim but not the strength of the draw.
    return Distance(stringStartPoint->Position(), arrowHandGrip->Position());
}

void BowController::FollowDrawingHand() {
    bowParent->SetRotation(LookRotation(ArrowHandGrip()->Position() - bowHandGrip->Position(), bowHandGrip->Forward()));
    SetBowAnimationNormalizedTime(DrawDistance() * TensionPerUnit);
}

void BowController::TurnBackToRest() {
    if (lerpValue < 1) {
        lerpValue += Time::UnscaledDelta();
    }
    // Blends from the current rotation, so the turn speeds up and is complete once lerpValue
    // reaches 1, after a second at most.
    bowParent->SetLocalRotation(Slerp(bowParent->LocalRotation(), bowParentDefaultLocalRotation, lerpValue));
}

void BowController::PlayRelease() {
    // On the owner, Shoot takes the arrow off the bow, so CanShoot fails in the following frames
    // and one draw gives one arrow. The tension is left alone, so the pulse below still has the
    // strength of the shot.
    if (CanShoot()) {
        Shoot();
        if (IsMine()) {
            HapticsController::Instance()->TriggerHapticPulse(DrawingHand(), bowAnimationNormalizedTime);
        }
    }
    // At 10 per second, a full draw springs back in 0.1 s and a tension of 0.6 in 0.06 s.
    SetBowAnimationNormalizedTime(bowAnimationNormalizedTime - releaseAnimationSpeed * Time::Delta());
    if (bowAnimationNormalizedTime == 0) {
        IsReleaseAnimationPlaying = false;
        lerpValue = 0;
    }
}

void BowController::PulseAtEachTenth() {
    // The cast drops the fraction: 0.18 lies in step 1 and 0.42 in step 4. A jump between them in
    // one frame gives a single pulse, not three, and slackening the string pulses too.
    const int part = static_cast<int>(bowAnimationNormalizedTime / hapticStep);
    if (part != distancePart) {
        OnBowStretch();
        HapticsController::Instance()->TriggerHapticPulse(BowHand(), bowAnimationNormalizedTime);
        HapticsController::Instance()->TriggerHapticPulse(DrawingHand(), bowAnimationNormalizedTime);
    }
    distancePart = part;
}

void BowController::ReturnArrowAndHand() {
    SetIsArrowAttached(false);
    SetIsHandAttached(false);
}

} // namespace Halvesk
