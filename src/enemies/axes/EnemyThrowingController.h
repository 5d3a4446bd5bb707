#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class AttackController;
class EnemyAnimatorStateController;
class EnemyGetHitController;
class EnemyMovementController;
class FreezeController;
class GroundEnemyAnimatorController;
class HealthStateController;

/// An axeman's answer to being hit: once in his life he throws his axe at the hitter's head, draws his sword and
/// walks on. The hitter's client asks for it, and the master does it.
class EnemyThrowingController : public NetworkedComponent, public IResetable {
public:
    /// On the master, with the target's actor number.
    static inline Event<int> AxeThrownAtPlayerEvent;
    Event<> StartedThrowing;

    // Set by the template. The times are seconds at animator speed 1.
    Ref<EnemyMovementController> enemyMovementController;
    Ref<GroundEnemyAnimatorController> orcAnimatorController;
    Ref<EnemyAnimatorStateController> enemyAnimatorStateController;
    Ref<FreezeController> freezeController;
    Ref<HealthStateController> healthStateController;
    Ref<EnemyGetHitController> enemyGetHitController;
    Ref<AttackController> attackController;
    float maxThrowingDistance = 50;
    float timeFromThrowingAnimationToGettingWeapon = 0.8f;
    float timeFromGettingWeaponToReturningToRoute = 0.833f;
    float timeFromOrcGotHitToThrowingAxe = 0.1f;
    bool isChangingWeaponAfterThrow = true;

    bool IsThrowing() const { return isThrowing; }
    bool HasThrown() const { return hasThrown; }

    /// The held axe is named like the template that is thrown in its place.
    void SetReferences(Ref<SceneObject> handBone, Ref<SceneObject> swordInHand, Ref<SceneObject> sheathedSword,
                       Ref<SceneObject> heldAxe);
    /// The moment at which the axe leaves the hand.
    void StartAxeFly();
    void SetSwordDrawn(bool isDrawn);
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<EnemyThrowingController>& calls);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void RpcStartThrowingAxeRoutineAfterOrcGotHit(Sender sender, int actorNumber);
    void StartAxePlyRPC(int axeViewId);
    void RPCPlayAttackAnimation();

    void ReactToHit(float fullHealth, Ref<NetworkPlayer> hitter);
    bool IsReadyToThrow() const;
    bool IsWithinReach(int actorNumber) const;
    Routine ThrowAt(int actorNumber);
    Waiting AnimatedSeconds(float seconds) const;
    void StartMoving();
    void GiveUp();
    void TakeOverThrow();

    Ref<SceneObject> sword;
    Ref<SceneObject> swordOnBack;
    Ref<SceneObject> axe;
    Ref<SceneObject> axeParentBone;
    Ref<SceneObject> spawnedAxe;
    Vector3 positionToThrowAt{};
    bool canThrow = true;
    bool isThrowing = false;
    bool hasThrown = false;
};

} // namespace Halvesk
