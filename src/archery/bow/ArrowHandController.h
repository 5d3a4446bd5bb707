#pragma once

#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class BowController;
class AudioSource;
class InputAction;

/// The drawing hand. Its arrow glides onto the bow when the hand comes near, and back when it leaves; with the
/// trigger pressed the hand takes the string.
class ArrowHandController : public NetworkedComponent, public IResetable, public ISettable {
public:
    Event<> OnArrowAttach;
    Event<> OnArrowDetach;

    // Set by the template.
    Ref<SceneObject> handControlller; ///< The tracked controller.
    Ref<SceneObject> handParent;      ///< Carries the hand's model, which moves to the string.
    Ref<SceneObject> inHandArrowParent;
    Ref<BowController> bow;
    Ref<AudioSource> attachedArrowSound;
    Ref<SceneObject> arrow; ///< Only for show: the arrow that flies is another, networked one.
    Ref<InputAction> interactionInput;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    bool CanAttachArrow() const { return canAttachArrow; }
    void SetCanAttachArrow(bool canAttach);
    bool IsArrowActive() const { return isArrowActive; }
    void SetIsArrowActive(bool active);
    void UpdateArrowIsActive() { SetIsArrowActive(isActive && canAttachArrow); }

    bool IsAttachArrowAnimationPlaying() const { return isAttachArrowAnimationPlaying; }
    void SetIsAttachArrowAnimationPlaying(bool playing);
    bool IsDetachArrowAnimationPlaying() const { return isDetachArrowAnimationPlaying; }
    void SetIsDetachArrowAnimationPlaying(bool playing);
    bool CanDetachArrow() const;

    void AttachArrowToBow();
    void AttachArrowToHand();
    void AttachHandToBow();
    void DetachHand();

    Ref<SceneObject> GetItemInPickingHand() const { return arrow; }
    void SetReferences() override;
    void ResetElement() override;

private:
    void Update() override;
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    void Exchange(Stream& stream) override;

    bool IsOwnNockingTrigger(const Collider& other) const;
    /// True once the arrow has as good as arrived.
    bool GlideArrowTo(const SceneObject& seat);
    void SeatArrow(SceneObject& seat);

    bool isAttachArrowAnimationPlaying = false;
    bool isDetachArrowAnimationPlaying = false;
    Quaternion handDefaultRotation{};
    Vector3 handDefaultPosition{};
    float lerpValue = 0;
    bool canAttachArrow = true;
    bool isActive = false;
    bool isArrowActive = true;
    bool isButtonPressed = false;
};

} // namespace Halvesk
