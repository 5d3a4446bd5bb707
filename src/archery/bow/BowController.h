#pragma once

#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class Animator;
class ArrowHandController;
class AudioSource;
class InputAction;
class SpellSelectController;

/// One bow of a player. It turns towards the drawing hand, measures the draw, and shoots when the string is let go.
/// Only its owner shoots; the other copies follow its stream and launch the arrows that it announces.
class BowController : public NetworkedComponent, public IResetable, public ISettable {
public:
    static constexpr float TensionPerUnit = 0.75f;
    static constexpr float SpeedFactor = 1.7f;

    /// On every client, for every arrow that a player has launched.
    static inline Event<Ref<SceneObject>> OnArrowFire;
    Event<> OnShoot;
    /// On the owner, at every tenth of the draw.
    Event<> OnBowStretch;

    // Set by the template.
    Ref<ArrowHandController> arrowHandController;
    Template arrowPrefab;
    Ref<SceneObject> handAttachPoint;  ///< Where the drawing hand's model holds the string.
    Ref<SceneObject> arrowAttachPoint; ///< The seat of the nocked arrow.
    Ref<SceneObject> stringStartPoint; ///< The string at rest, from which the draw is measured.
    Ref<SceneObject> bowHandGrip;      ///< Its forward axis is the bow's up.
    Ref<SceneObject> arrowHandGrip;
    Ref<SceneObject> arrowHandGripOffseted;
    Ref<SceneObject> bowParent; ///< The pivot of the whole bow. Its forward axis points back at the drawing hand.
    float arrowVelocityMultiplier = 100;
    Ref<AudioSource> BowStringShotSound;
    Ref<SpellSelectController> spellSelectController; ///< May be absent.
    Ref<Animator> bowAnimator;
    Ref<InputAction> interactionInput;

    /// The string is springing back.
    bool IsReleaseAnimationPlaying = false;

    bool IsArrowAttached() const { return isArrowAttached; }
    void SetIsArrowAttached(bool attached);
    bool IsHandAttached() const { return isHandAttached; }
    void SetIsHandAttached(bool attached);
    /// The tension, in 0..1.
    float BowAnimationNormalizedTime() const { return bowAnimationNormalizedTime; }
    void SetBowAnimationNormalizedTime(float tension);

    static float MinimalBowTensionToShoot();
    /// The share of the full speed that one unit of draw gives.
    static float ArrowVelocityMultiplier();
    /// The point that the bow turns towards.
    Ref<SceneObject> ArrowHandGrip() const;

    bool IsBowTensionedEnoughToReleaseArrow() const { return bowAnimationNormalizedTime > MinimalBowTensionToShoot(); }
    bool CanShoot() const { return isArrowAttached && IsBowTensionedEnoughToReleaseArrow(); }
    bool CanReleaseArrow() const { return isHandAttached && CanShoot(); }

    void DetachHand();
    void InitializeWithPlayer();
    void InitializeWithoutPlayer() { SetEnabled(false); }
    void SetReferences() override;
    void ResetElement() override;

    /// For an arrow that was launched without a bow.
    static void TriggerOnArrowFireEvent(SceneObject& arrow) { OnArrowFire(arrow); }
    static void DeclareCalls(RemoteCalls<BowController>& calls);

private:
    void Enabled() override;
    void Disabled() override { ResetElement(); }
    void Update() override;
    void Exchange(Stream& stream) override;

    void NoteDrawInput(bool isPressed);
    float DrawDistance() const;
    bool IsMirrored() const { return Object().Scale().x < 0; }
    void FollowDrawingHand();
    void TurnBackToRest();
    void PlayRelease();
    void PulseAtEachTenth();
    void AutoShoot();

    void Shoot();
    void LaunchArrow(float drawDistance);
    void AttachSpell(SceneObject& arrow);
    void InstantiateAblitity(SceneObject& arrow, const std::string& templateName);
    void AnnounceShot();
    void ReturnArrowAndHand();

    void ReleaseArrow(int arrowViewId, Vector3 position, Vector3 eulerAngles, Vector3 localScale, Vector3 velocity);
    void AssignAbility(int arrowViewId, int spellViewId);

    Quaternion bowParentDefaultLocalRotation{};
    int distancePart = 0;
    float lerpValue = 0;
    float autoShootTimer = 0;
    bool isArrowAttached = true;
    bool isHandAttached = false;
    float bowAnimationNormalizedTime = 0;
    bool canRelase = false;
    bool canAutoShoot = false;
};

/// Sits on a bow's nocking trigger, so that the drawing hand can tell which bow it touches.
class BowControllerContainer : public Component {
public:
    Ref<BowController> bowController;
};

} // namespace Halvesk
