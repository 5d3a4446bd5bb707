/*
 * Steps a troll through its attack on a platform as a state machine. Polling in the update leads
 * it from the route to the standing point, into the turn and on to the roar; from there the cues
 * of its clips lead to the blow and back to the route. Before the walk, the turn and the blow it
 * checks that a living player is still on the platform, and gives up otherwise. Three flags let
 * each polled step pass once until the reset, so a troll that gave up doesn't try again.
 */
#include "enemies/trolls/TrollAttackController.h"

#include "archery/hits/KillInfo.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/trolls/TrollAnimatorController.h"
#include "enemies/trolls/TrollSoundController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathController.h"
#include "player/teleport/TeleportCollider.h"
#include "ui/localization/LocalizedStringsQF.h"

namespace Halvesk {
namespace {

// Squared, to compare with squared limits without a root. An offset of 18 and 24 gives 324 + 576 =
// 900, which is exactly 30 units away and just fails a "less than 900" test.
float FlatSquaredDistance(const Vector3& a, const Vector3& b) {
    return SquaredLength(Flat(b - a));
}

} // namespace

// Other clients return at once; they receive the state through the stream, which stores it without
// running these entry actions. The states for walking to the place and for turning read the attack
// place unchecked, so it must be known before they are entered.
void TrollAttackController::SetTrollAttackState(Halvesk::TrollAttackState state) {
    if (!Network::IsMaster()) {
        return;
    }
    trollAttackState = state;
    switch (state) {
    case TrollAttackState::FollowingRoute:
        enemyMovementController->SetCanMove(true);
        trollAnimatorController->PlayRunAnimation();
        enemyMovementController->ReturnToRoute();
        break;
    case TrollAttackState::FirstShouting:
    case TrollAttackState::ShoutingBeforeAttack: Shout(); break;
    case TrollAttackState::GoingToAttackStandingPoint:
        enemyMovementController->SetCanMove(true);
        trollAnimatorController->PlayRunAnimation();
        enemyMovementController->SetRoute(*trollAttackPlaceInfo->StandingRoutePoint());
        break;
    case TrollAttackState::RotatingToAttackTarget:
        // Only walking stops here. The troll must still be able to turn, as facing the target is
        // what ends this state.
        enemyMovementController->SetCanMove(false);
        enemyMovementController->SetTargetOnNetwork(trollAttackPlaceInfo->TargetPoint()->Position());
        break;
    case TrollAttackState::Attacking:
        enemyMovementController->SetCanMove(false);
        trollAnimatorController->PlayAttackAnimation();
        break;
    }
}

void TrollAttackController::Shout() {
    enemyMovementController->SetCanMove(false);
    trollAnimatorController->PlayShoutAnimation();
}

bool TrollAttackController::IsCloseEnoughToCheckForGoingToAttackPlace() const {
    return FlatSquaredDistance(Object().Position(), trollAttackPlaceInfo->TargetPlatform()->Object().Position()) <
           distanceToCheckShouldGoToAttackSquared;
}

std::vector<Ref<PlayerController>> TrollAttackController::GetPlayersOnAttackPlatform() const {
    std::vector<Ref<PlayerController>> onPlatform;
    const Ref<PlayersManager> registry = PlayersManager::Instance();
    // An unknown attack place yields an empty list, which callers treat like a deserted platform.
    if (!registry || !IsAttackPlaceKnown()) {
        return onPlatform;
    }
    const int platformId = trollAttackPlaceInfo->TargetPlatform()->Id();
    for (const Ref<PlayerControllerCore>& core : registry->players) {
        // Entries may be null or lack the full controller; both are skipped.
        const Ref<PlayerController> player = core ? core->Object().Get<PlayerController>() : nullptr;
        if (!player) {
            continue;
        }
        const Ref<TeleportCollider> platform = player->ActualTeleportPlatform();
        // A player without a death controller counts as living.
        const bool isDead = player->playerDeathController && player->playerDeathController->IsDead();
        if (platform && platform->Id() == platformId && !isDead) {
            onPlatform.push_back(player);
        }
    }
    return onPlatform;
}

bool TrollAttackController::IsOnAttackStandingPoint() const {
    return FlatSquaredDistance(Object().Position(), trollAttackPlaceInfo->StandingRoutePoint()->Object().Position()) <
           distanceToAttackFromSquared;
}

bool TrollAttackController::IsFacingAttackTarget() const {
    const Vector3 forward = Flat(Object().Forward());
    const Vector3 toTarget = Flat(trollAttackPlaceInfo->TargetPoint()->Position() - Object().Position());
    // If either direction has almost no length, there is no angle to measure. Counting this as
    // facing lets the troll go on instead of waiting in the turning state.
    if (Length(forward) * Length(toTarget) < 1e-15f) {
        return true;
    }
    return Angle(forward, toTarget) < facingTargetAngleDifferenceToStartPunch;
}

void TrollAttackController::AnimationEventEndShout() {
    // A troll killed during its roar must not be sent on, since both states below would give it a
    // new action, and the route would let it walk again.
    if (!Network::IsMaster() || trollAnimatorController->IsDead()) {
        return;
    }
    // Only the roar before an attack can lead to a blow. The first roar, set off by a trigger,
    // ends on the route even if the platform is occupied.
    if (trollAttackState == TrollAttackState::ShoutingBeforeAttack && !GetPlayersOnAttackPlatform().empty()) {
        SetTrollAttackState(TrollAttackState::Attacking);
    } else {
        SetTrollAttackState(TrollAttackState::FollowingRoute);
    }
}

void TrollAttackController::AnimationEventKillPlayer() {
    // The platform is looked up anew at the moment of the blow, so a player who has left it since
    // the roar is spared.
    const std::vector<Ref<PlayerController>> victims = GetPlayersOnAttackPlatform();
    if (victims.empty()) {
        return;
    }
    trollSoundController->PlayOgrePunchSound();
    for (const Ref<PlayerController>& player : victims) {
        // This cue has no master check. Each client that plays it goes through the same victims
        // but kills only its own player, so a death is not issued once per client.
        if (player->IsMine()) {
            player->PlayerDeathController()->Die(
                {.KillType = KillType::Simple,
                 .KillMessage = LocalizedStringsQF::lbYouWereKilledByTroll_WaitForNextWave,
                 .AttackerPosition = Object().Position(),
                 .AttackingObject = Object()});
        }
    }
}

void TrollAttackController::AnimationEventEndAttack() {
    // A dead troll stays where it fell.
    if (trollAnimatorController->IsDead()) {
        return;
    }
    SetTrollAttackState(TrollAttackState::FollowingRoute);
}

void TrollAttackController::ResetElement() {
    wasCheckingForGoingToAttackPlace = defaultWasCheckingForGoingToAttackPlace;
    wasOnAttackStandingPoint = defaultWasOnAttackStandingPoint;
    wasFacingAttackTarget = defaultWasFacingAttackTarget;
    // Assigned directly rather than through the setter, so the reset triggers no movement or
    // animation and also works on clients that are not the master.
    trollAttackState = defaultTrollAttackState;
    if (!IsAttackPlaceKnown()) {
        // A pooled troll outlives the map on which it first came.
        SetReferences();
    }
    // Also undoes the ban that a kill puts on attacking, but only on a map with a complete attack
    // place.
    canAttack = IsAttackPlaceKnown();
}

void TrollAttackController::SetReferences() {
    const std::vector<Ref<TrollAttackPlaceInfo>> places = Scenes::FindAll<TrollAttackPlaceInfo>();
    // If there are several places, the first one found is used. With none, the reference becomes
    // null and the update stays idle.
    trollAttackPlaceInfo = places.empty() ? nullptr : places.front();
}

void TrollAttackController::Update() {
    if (!Network::IsMaster() || !canAttack || !IsAttackPlaceKnown()) {
        return;
    }
    switch (trollAttackState) {
    case TrollAttackState::FollowingRoute:
        if (!wasCheckingForGoingToAttackPlace && IsCloseEnoughToCheckForGoingToAttackPlace()) {
            // Set before the platform is checked, so this one approach is used up even if nobody
            // is there. The troll then enters the route state again and stays on its road.
            wasCheckingForGoingToAttackPlace = true;
            SetTrollAttackState(GetPlayersOnAttackPlatform().empty() ? TrollAttackState::FollowingRoute
                                                                     : TrollAttackState::GoingToAttackStandingPoint);
        }
        break;
    case TrollAttackState::GoingToAttackStandingPoint:
        if (!wasOnAttackStandingPoint && IsOnAttackStandingPoint()) {
            wasOnAttackStandingPoint = true;
            SetTrollAttackState(GetPlayersOnAttackPlatform().empty() ? TrollAttackState::FollowingRoute
                                                                     : TrollAttackState::RotatingToAttackTarget);
        }
        break;
    case TrollAttackState::RotatingToAttackTarget:
        if (!wasFacingAttackTarget && IsFacingAttackTarget()) {
            // No look at the platform here; the end of the roar does that before the blow.
            wasFacingAttackTarget = true;
            SetTrollAttackState(TrollAttackState::ShoutingBeforeAttack);
        }
        break;
    // These states wait for a cue from the clip, so polling has nothing to do.
    case TrollAttackState::FirstShouting:
    case TrollAttackState::ShoutingBeforeAttack:
    case TrollAttackState::Attacking: break;
    }
}

// Writer and reader share this one sequence, so the order of the values is the format. The step
// flags travel along, so that a client that becomes master doesn't repeat steps already taken.
void TrollAttackController::Exchange(Stream& stream) {
    stream.Value(wasFacingAttackTarget);
    stream.Value(wasCheckingForGoingToAttackPlace);
    stream.Value(wasOnAttackStandingPoint);
    int state = static_cast<int>(trollAttackState);
    stream.Value(state);
    // A number outside 0 to 5 names no state and is dropped, which keeps the previous one. A new
    // state added after the last one needs this bound moved.
    if (stream.IsReading() && state >= 0 && state <= static_cast<int>(TrollAttackState::Attacking)) {
        trollAttackState = static_cast<Halvesk::TrollAttackState>(state);
    }
    stream.Value(canAttack);
}

// All three parts are needed, as the distance, facing and platform checks read them without
// testing for null.
bool TrollAttackController::IsAttackPlaceKnown() const {
    return trollAttackPlaceInfo && trollAttackPlaceInfo->StandingRoutePoint() && trollAttackPlaceInfo->TargetPoint() &&
           trollAttackPlaceInfo->TargetPlatform();
}

void TrollShoutTriggerer::TriggerEntered(Collider& other) {
    if (other.Object().tag == trollShoutTriggerTag) {
        // Every client may notice the trigger, but the setter acts only on the master.
        trollAttackController->SetTrollAttackState(TrollAttackState::FirstShouting);
    }
}

} // namespace Halvesk
