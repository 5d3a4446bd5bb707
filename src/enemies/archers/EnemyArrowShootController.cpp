/*
 * Carries an archer's shot from noticing a player to the arrow's flight. TakeShootAction opens it
 * and warns the player; events of the shooting clip then lead through DrawArrow,
 * AttachArrowToString and ShootArrow to EndShooting. The master picks the aim, counts the shots
 * and creates the arrow, and ReleaseEnemyArrow launches it on all clients. Exchange shares the
 * aim, the shooting flag and the target's number, while warnedPlayer belongs to each client alone.
 */
#include "enemies/archers/EnemyArrowShootController.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/EnemyArrowPlayerHitController.h"
#include "archery/hits/HealthStateController.h"
#include "enemies/archers/EnemyBowAdjuster.h"
#include "enemies/archers/OnArrowShootAnimationEventHandler.h"
#include "enemies/archers/OrcBowAnimatorController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/identity/FindPlayerController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "foundation/layers/TagType.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/teleport/TeleportPlatformHolder.h"

namespace Halvesk {

void EnemyArrowShootController::DeclareCalls(RemoteCalls<EnemyArrowShootController>& calls) {
    calls.Add<&EnemyArrowShootController::ReleaseEnemyArrow>("ReleaseEnemyArrow", From::Master);
}

void EnemyArrowShootController::SetTargetId(int actorNumber) {
    if (actorNumber != targetId) {
        targetId = actorNumber;
        playerController = targetId == NetworkPlayer::NoActor ? nullptr : FindPlayerController(targetId);
    }
}

void EnemyArrowShootController::TakeShootAction(Ref<PlayerController> player) {
    const bool isReady = !isShooting && shootActionCounter < maxShootActionAmount && healthStateController->IsAlive();
    // The line of sight comes last, so that a ray is cast only when the other conditions allow a
    // shot.
    if (!isReady || player->IsPlayerDead() || !CanSee(*player)) {
        return;
    }

    isShooting = true;
    SetTargetId(player->View()->OwnerActorNumber());
    // Has to come before warnedPlayer changes, since the old subscription is found through that
    // player.
    StopFollowingTarget();
    warnedPlayer = player;
    player->TeleportPlatformHolder()->OnPlayerMoved.Add(this, &EnemyArrowShootController::SetNewTargetPosition);
    OnStartingShootAction(player, Object());

    if (Network::IsMaster()) {
        enemyMovementController->SetCanMove(false);
        // The archer stands still but may turn, because SetNewTargetPosition can hand the movement
        // controller a new aim during the shot.
        enemyMovementController->CanRotate = true;
        PickAimPoint(*player);
        orcAnimatorController->PlayerShootArrowAnimation();
    }
}

// Runs at the end of the clip and also on death, so a dying archer lets go of the bow and of the
// player it warned. The master alone clears isShooting here; other clients get the change through
// Exchange.
void EnemyArrowShootController::EndShooting() {
    if (Network::IsMaster()) {
        orcBowAnimatorController->ResetElement();
        enemyBowAdjuster->SetIsAdjustingBow(false);
        isShooting = false;
    }
    AnnounceEnd();
}

void EnemyArrowShootController::ResetElement() {
    shootActionCounter = 0;
    isShooting = false;
    positionToShootAt = {};
    arrowReference->SetActive(false);
    SetTargetId(NetworkPlayer::NoActor);
    // SetTargetId has already cleared playerController, so listeners get the player warned by this
    // client, or null if there was none.
    AnnounceEnd();
}

void EnemyArrowShootController::Enabled() {
    OnArrowShootAnimationEventHandler& clip = *onArrowShootAnimationEventHandler;
    WhileEnabled(clip.OnDrawArrow, &EnemyArrowShootController::DrawArrow);
    WhileEnabled(clip.OnArrowAttachToString, &EnemyArrowShootController::AttachArrowToString);
    WhileEnabled(clip.OnArrowShoot, &EnemyArrowShootController::ShootArrow);
    WhileEnabled(clip.OnShootingFinished, &EnemyArrowShootController::EndShooting);
    WhileEnabled(healthStateController->OnDied, &EnemyArrowShootController::EndShooting);
    WhileEnabled(Network::OnPlayerLeftRoom, &EnemyArrowShootController::ForgetLeavingTarget);
}

void EnemyArrowShootController::Exchange(Stream& stream) {
    stream.Value(positionToShootAt);
    stream.Value(isShooting);
    // Passes through the setter, so that a changed number also brings a new lookup of
    // playerController.
    stream.Value(targetId, this, &EnemyArrowShootController::SetTargetId);
}

// The call needs only the view's id: each client works out the flight from its own pivotPoint and
// the exchanged positionToShootAt.
void EnemyArrowShootController::ReleaseEnemyArrow(int arrowViewId) {
    // Done before the search, so that the arrow on the string disappears even where the flying one
    // is not found.
    arrowReference->SetActive(false);
    const Ref<NetworkView> arrowView = Network::FindView(arrowViewId);
    const Ref<ArrowFlyController> arrow = arrowView ? arrowView->Get<ArrowFlyController>() : nullptr;
    if (!arrow) {
        return;
    }

    const Vector3 start = pivotPoint->Position();
    const float flightTime = Distance(start, positionToShootAt) / arrowVelocity;
    // How far the arrow falls on its way, taking the flight time along the straight line. Over 30
    // units at speed 60 the flight lasts 0.5 seconds, and with a gravity of 9.81 the drop is about
    // 1.23 downwards; subtracting it raises the aim by as much.
    const Vector3 drop = Physics::Gravity * (flightTime * flightTime / 2);
    const Vector3 direction = Normalized(positionToShootAt - drop - start);
    // The arrow's own Right axis is the one that points along its flight.
    arrow->Object().SetPose({start, FromToRotation(Axis::Right, direction)});
    arrow->ShootArrow(direction * arrowVelocity);
}

bool EnemyArrowShootController::CanSee(const PlayerController& player) const {
    const Vector3 origin = archerAimPoint->Position();
    const Vector3 toEye = player.HeadTransform()->Position() - origin;
    if (Angle(toEye, Object().Forward()) > detectionAngle) {
        return false;
    }
    const auto hit = Physics::Raycast(origin, toEye, raycastLenght, layersToHit);
    // With nothing in the way the player counts as seen, even if no collider of theirs is in
    // layersToHit.
    if (!hit) {
        return true;
    }
    const SceneObject& seen = hit->collider->Object();
    // The first thing hit must be tagged as the main camera or belong to the player; a wall in
    // between therefore hides them.
    return HasTag(seen, TagType::MainCamera) || seen.IsWithin(player.Object());
}

void EnemyArrowShootController::PickAimPoint(const PlayerController& player) {
    positionToShootAt = player.HeadTransform()->Position() + Random.InsideUnitSphere() * arrowPrecisionScaler;
}

void EnemyArrowShootController::SetNewTargetPosition() {
    if (!Network::IsMaster() || !playerController) {
        return;
    }
    const Vector3 toEye = playerController->HeadTransform()->Position() - Object().Position();
    // A player who moves out of the angle is not followed: the former aim stays, and the arrow
    // goes to where they were.
    if (Angle(toEye, Object().Forward()) < detectionAngle) {
        PickAimPoint(*playerController);
        enemyMovementController->SetTargetOnNetwork(positionToShootAt);
    }
}

void EnemyArrowShootController::StopFollowingTarget() {
    if (warnedPlayer) {
        warnedPlayer->TeleportPlatformHolder()->OnPlayerMoved.RemoveAll(this);
    }
}

void EnemyArrowShootController::AnnounceEnd() {
    StopFollowingTarget();
    // The warned player comes first, so that the end reaches whoever heard the start, even if
    // Exchange has brought another target since. The shared target stands in when nobody was
    // warned, and may be null.
    OnEndingShootAction(warnedPlayer ? warnedPlayer : playerController, Object());
    warnedPlayer = nullptr;
}

void EnemyArrowShootController::DrawArrow() {
    arrowReference->SetActive(true);
}

void EnemyArrowShootController::AttachArrowToString() {
    if (Network::IsMaster()) {
        orcBowAnimatorController->SetIsCharging(true);
        orcBowAnimatorController->SetIsShooting(false);
        enemyBowAdjuster->SetIsAdjustingBow(true);
        // From here on the aim is fixed, so a player who teleports after the arrow is on the
        // string escapes it.
        StopFollowingTarget();
    }
}

void EnemyArrowShootController::ShootArrow() {
    if (!Network::IsMaster()) {
        return;
    }
    // Counted at the release, so a shot broken off earlier uses up none of the three.
    ++shootActionCounter;
    const Vector3 start = pivotPoint->Position();
    const Ref<SceneObject> arrow = Network::InstantiateRoomObject(enemyArrow.Name(), start, pivotPoint->Rotation());
    orcBowAnimatorController->SetIsCharging(false);
    orcBowAnimatorController->SetIsShooting(true);
    arrow->Get<EnemyArrowPlayerHitController>()->EnemyPosition = start;
    // The arrow has to be created first, because the clients look it up by this id.
    Call<&EnemyArrowShootController::ReleaseEnemyArrow>(To::All, arrow->Get<NetworkView>()->Id());
    enemyBowAdjuster->SetIsAdjustingBow(false);
}

void EnemyArrowShootController::ForgetLeavingTarget(Ref<NetworkPlayer> player) {
    if (player->ActorNumber() == targetId) {
        // Only the target is forgotten. A shot under way goes on towards the point already picked.
        SetTargetId(NetworkPlayer::NoActor);
    }
}

} // namespace Halvesk
