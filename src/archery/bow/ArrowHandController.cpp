/*
 * Moves the shown arrow between the drawing hand and the bow. The trigger callbacks set one of two
 * animation flags, Update glides the arrow while a flag is set, and on arrival the owner changes
 * the bow's state. The bow's setters then call back into AttachArrowToBow, AttachArrowToHand,
 * AttachHandToBow and DetachHand, which do the reparenting, so the attached state itself lives in
 * the bow. The flags are streamed, which lets other copies play the same glides.
 */
#include "archery/bow/ArrowHandController.h"

#include "archery/bow/BowController.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputAction.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"

#include <utility>

namespace Halvesk {
namespace {

constexpr float triggerThreshold = 0.2f;
constexpr float arrivalDistance = 0.1f;

} // namespace

void ArrowHandController::SetIsActive(bool active) {
    isActive = active;
    Object().SetActive(active);
    UpdateArrowIsActive();
}

void ArrowHandController::SetCanAttachArrow(bool canAttach) {
    canAttachArrow = canAttach;
    UpdateArrowIsActive();
}

void ArrowHandController::SetIsArrowActive(bool active) {
    if (std::exchange(isArrowActive, active) != active) {
        arrow->SetActive(active);
    }
}

void ArrowHandController::SetIsAttachArrowAnimationPlaying(bool playing) {
    // Both glides share lerpValue, so it restarts only when the flag really changes. Setting the
    // same value again leaves a running glide where it is.
    if (std::exchange(isAttachArrowAnimationPlaying, playing) != playing) {
        lerpValue = 0;
    }
}

void ArrowHandController::SetIsDetachArrowAnimationPlaying(bool playing) {
    if (std::exchange(isDetachArrowAnimationPlaying, playing) != playing) {
        lerpValue = 0;
    }
}

bool ArrowHandController::CanDetachArrow() const {
    // Drawing the string carries the hand out of the nocking trigger, which sets the detach flag.
    // The flag then waits here until the hand is off the string and the string has sprung back.
    return isDetachArrowAnimationPlaying && !bow->IsHandAttached() && !bow->IsReleaseAnimationPlaying;
}

void ArrowHandController::AttachArrowToBow() {
    if (IsMine()) {
        attachedArrowSound->Play();
    }
    SetIsAttachArrowAnimationPlaying(false);
    SeatArrow(*bow->arrowAttachPoint);
    OnArrowAttach();
}

void ArrowHandController::AttachArrowToHand() {
    SetIsDetachArrowAnimationPlaying(false);
    SeatArrow(*inHandArrowParent);
    OnArrowDetach();
}

void ArrowHandController::AttachHandToBow() {
    handParent->SetParent(bow->handAttachPoint);
    handParent->SetLocalPose({});
}

void ArrowHandController::DetachHand() {
    // Restores the pose that SetReferences recorded, so that must have run before the hand is
    // first detached.
    handParent->SetParent(handControlller);
    handParent->SetLocalPose({handDefaultPosition, handDefaultRotation});
}

void ArrowHandController::SetReferences() {
    handDefaultPosition = handParent->LocalPosition();
    handDefaultRotation = handParent->LocalRotation();
}

void ArrowHandController::ResetElement() {
    SetIsAttachArrowAnimationPlaying(false);
    SetIsDetachArrowAnimationPlaying(false);
    SetIsArrowActive(true);
}

void ArrowHandController::Update() {
    if (IsMine()) {
        // Only the owner reads the input. The result is not streamed, so it stays false on other
        // copies.
        isButtonPressed = interactionInput->Value() > triggerThreshold;
    }
    if (!canAttachArrow) {
        return;
    }

    // IsMine comes last on purpose: every copy has to run GlideArrowTo to move its arrow, but only
    // the owner may report the arrival.
    if (isAttachArrowAnimationPlaying && GlideArrowTo(*bow->arrowAttachPoint) && IsMine()) {
        bow->SetIsArrowAttached(true);
    }
    if (isButtonPressed && (bow->IsArrowAttached() || isAttachArrowAnimationPlaying) && !bow->IsHandAttached() &&
        IsMine()) {
        // A press during the glide seats the arrow at once, so the hand never takes the string
        // without an arrow on it.
        if (!bow->IsArrowAttached()) {
            bow->SetIsArrowAttached(true);
        }
        bow->SetIsHandAttached(true);
    }
    if (CanDetachArrow() && GlideArrowTo(*inHandArrowParent) && IsMine()) {
        // Leads back to AttachArrowToHand, which clears the detach flag and so ends this glide.
        bow->SetIsArrowAttached(false);
    }
    if (bow->IsHandAttached()) {
        bow->handAttachPoint->Parent()->SetRotation(handControlller->Rotation());
    }
}

void ArrowHandController::TriggerEntered(Collider& other) {
    // An arrow whose renderer is disabled cannot be nocked. The search includes inactive children,
    // and the result is used unchecked, so the arrow needs a MeshRenderer somewhere below it.
    if (IsOwnNockingTrigger(other) && other.Object().Parent() &&
        arrow->GetInChildren<MeshRenderer>(Inactive::Include)->IsEnabled()) {
        SetIsAttachArrowAnimationPlaying(true);
        SetIsDetachArrowAnimationPlaying(false);
    }
}

void ArrowHandController::TriggerExited(Collider& other) {
    if (IsOwnNockingTrigger(other)) {
        SetIsDetachArrowAnimationPlaying(true);
        SetIsAttachArrowAnimationPlaying(false);
    }
}

void ArrowHandController::Exchange(Stream& stream) {
    stream.Value(isAttachArrowAnimationPlaying, this, &ArrowHandController::SetIsAttachArrowAnimationPlaying);
    stream.Value(isDetachArrowAnimationPlaying, this, &ArrowHandController::SetIsDetachArrowAnimationPlaying);
    stream.Value(isArrowActive, this, &ArrowHandController::SetIsArrowActive);
}

bool ArrowHandController::IsOwnNockingTrigger(const Collider& other) const {
    const Ref<BowControllerContainer> container = other.Get<BowControllerContainer>();
    // Hand and bow must both belong to this client, so touching another player's bow does nothing.
    return container && IsMine() && container->bowController->IsMine();
}

bool ArrowHandController::GlideArrowTo(const SceneObject& seat) {
    // The blend starts from the current pose, not the first one, so the glide speeds up. With
    // frames of 0.1 s and a resting seat 0.5 away, the distance shrinks to 0.45, 0.36, 0.25, 0.15
    // and 0.08, which counts as arrived on the fifth frame.
    lerpValue += Time::Delta();
    arrow->SetPose(
        {Lerp(arrow->Position(), seat.Position(), lerpValue), Lerp(arrow->Rotation(), seat.Rotation(), lerpValue)});
    return Distance(arrow->Position(), seat.Position()) < arrivalDistance;
}

void ArrowHandController::SeatArrow(SceneObject& seat) {
    arrow->SetParent(&seat, Keep::LocalPose);
    arrow->SetLocalPose({});
}

} // namespace Halvesk
