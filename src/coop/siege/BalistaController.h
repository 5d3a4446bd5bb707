#pragma once

#include "platform/network/NetworkedComponent.h"
#include "ui/indicators/InteractableItemIcon.h"

#include <vector>

namespace Halvesk {

class BalistaAnimatorController;
class BalistaBoltVisibilityController;
class BalistaHandsController;
class BalistaHandsPositionReference;
class BalistaShootController;
class BalistaSoundController;
class OwnershipChanger;
class PickableInteracter;

/// A ballista on the walls, aimed and fired with both hands. The player who grips both handles owns all its parts
/// while working it; the weapon then follows the middle of that player's hands, and the use button looses a bolt.
class BalistaController : public NetworkedComponent, public IWithIcon {
public:
    static constexpr int NoUser = -1;
    /// Real seconds from a shot until the winch is heard, and from then until the next bolt lies ready.
    static constexpr float TimeToStartReload = 1;
    static constexpr float TimeToEndReload = 1.2f;

    // Set by the template.
    Ref<PickableInteracter> pickableInteracter;
    /// Every networked part whose ownership follows the user.
    std::vector<Ref<OwnershipChanger>> OwnershipChangers;
    /// Turns about the vertical alone.
    Ref<SceneObject> balistaStand;
    /// Turns and pitches.
    Ref<SceneObject> balista;
    Ref<BalistaShootController> shootController;
    Ref<BalistaAnimatorController> balistaAnimatorController;
    Ref<BalistaSoundController> balistaSoundController;
    Ref<BalistaBoltVisibilityController> balistaBoltController;
    Ref<BalistaHandsController> balistaHands;
    /// Applied after aiming, and at rest, to the weapon and to the stand.
    Vector3 rotationOffset{-25, 0, 180};
    Vector3 standOffSet{0, 90, -90};

    int BalistaUserId() const { return balistaUserId; }
    bool IsGrabbed() const { return isGrabbed; }
    bool CanShoot() const { return canShoot; }
    Ref<BalistaHandsPositionReference> HandsReferences() const { return handsReferences; }
    void SetHandsReferences(Ref<BalistaHandsPositionReference> references);
    bool AreHandsActive() const { return areHandsActive; }
    void SetAreHandsActive(bool active);

    bool ShouldDisplayIcon() const override { return balistaUserId == NoUser; }

private:
    void Awake() override;
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void Grab(Ref<SceneObject> hand);
    void Release(Ref<SceneObject> hand);
    void Shoot(Ref<SceneObject> hand);
    Routine Reload();
    void Aim();
    void ResetBalista();
    void PlaceAtRest();
    void RecoverFromAbsentUser();
    static int LocalPlayerId();

    Ref<SceneObject> leftHandSlot;
    Ref<SceneObject> rightHandSlot;
    Ref<BalistaHandsPositionReference> handsReferences;
    bool canShoot = true;
    bool isGrabbed = false;
    int balistaUserId = NoUser;
    bool shouldResetHands = false;
    bool areHandsActive = false;
};

} // namespace Halvesk
