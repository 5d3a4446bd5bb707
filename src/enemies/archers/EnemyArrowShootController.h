#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class EnemyBowAdjuster;
class EnemyMovementController;
class GroundEnemyAnimatorController;
class HealthStateController;
class OnArrowShootAnimationEventHandler;
class OrcBowAnimatorController;
class PlayerController;

/// An archer's shot at a player, paced by the shooting clip. Every client notices the player, so that the target can
/// be warned; only the master aims and shoots.
class EnemyArrowShootController : public NetworkedComponent, public IResetable {
public:
    static constexpr float raycastLenght = 1000;
    static constexpr int maxShootActionAmount = 3; ///< In one life.
    static constexpr float arrowVelocity = 60;
    static constexpr float arrowPrecisionScaler = 0.4f; ///< The radius within which the aim scatters.
    static constexpr float detectionAngle = 60;

    /// The player who is aimed at, and the archer. At the end the player may be gone.
    static inline Event<Ref<PlayerController>, Ref<SceneObject>> OnStartingShootAction;
    static inline Event<Ref<PlayerController>, Ref<SceneObject>> OnEndingShootAction;

    // Set by the template.
    Ref<EnemyMovementController> enemyMovementController;
    Ref<GroundEnemyAnimatorController> orcAnimatorController;
    Ref<HealthStateController> healthStateController;
    Ref<SceneObject> archerAimPoint; ///< Where the line of sight starts.
    Template enemyArrow;
    Ref<OnArrowShootAnimationEventHandler> onArrowShootAnimationEventHandler;
    Ref<OrcBowAnimatorController> orcBowAnimatorController;
    Ref<EnemyBowAdjuster> enemyBowAdjuster;
    Ref<SceneObject> pivotPoint;     ///< Where the arrow leaves the bow.
    Ref<SceneObject> arrowReference; ///< The arrow that is shown on the string.
    LayerMask layersToHit;

    bool IsShooting() const { return isShooting; }
    Vector3 PositionToShootAt() const { return positionToShootAt; }
    /// The target's actor number, or -1.
    int TargetId() const { return targetId; }
    void SetTargetId(int actorNumber);

    /// Ignored when the archer is busy, dead or out of arrows, or cannot see the player.
    void TakeShootAction(Ref<PlayerController> player);
    void EndShooting();
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<EnemyArrowShootController>& calls);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void ReleaseEnemyArrow(int arrowViewId);

    bool CanSee(const PlayerController& player) const;
    void PickAimPoint(const PlayerController& player);
    void SetNewTargetPosition();
    void StopFollowingTarget();
    void AnnounceEnd();
    void DrawArrow();
    void AttachArrowToString();
    void ShootArrow();
    void ForgetLeavingTarget(Ref<NetworkPlayer> player);

    int targetId = NetworkPlayer::NoActor;
    int shootActionCounter = 0;
    Ref<PlayerController> playerController;
    /// Whom this client has announced a shot at. The master may have chosen another.
    Ref<PlayerController> warnedPlayer;
    bool isShooting = false;
    Vector3 positionToShootAt{};
};

} // namespace Halvesk
