/*
 * Takes a boat along its route to a harbour, lands its crew there and sends it away again, or
 * sinks it if it burns. The master searches the route for the harbour, stops the boat on arrival
 * and decides on the retreat. The fire, docked and harbour states are streamed through the same
 * setters that are used locally, so other clients repeat the side effects. While linked to a
 * harbour, the boat carries the landing points as children of its anchors, and each way of leaving
 * has to give them back. Route filtering, the retreat timer and the bridge follow as separate
 * components.
 */
#include "enemies/boats/BoatController.h"

#include "archery/hits/HealthStateController.h"
#include "coop/gate/HordeController.h"
#include "enemies/boats/BoatCrew.h"
#include "enemies/boats/BoatSoundManager.h"
#include "enemies/boats/BoatsCollisionPoint.h"
#include "enemies/boats/Harbor.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/IEnemySpawner.h"
#include "enemies/spawning/ISpawnAreaChooser.h"
#include "platform/animation/Animator.h"
#include "platform/network/Network.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <deque>

namespace Halvesk {

void BoatController::DeclareCalls(RemoteCalls<BoatController>& calls) {
    calls.Add<&BoatController::RPCRetreat>("RPCRetreat", From::Master);
}

void BoatController::Enabled() {
    WhileEnabled(routeController->OnActualRouteSet, &BoatController::OnReachedNextRoutePoint);
    WhileEnabled(BoatsCollisionPoint::OnPointReleased, &BoatController::TryRetreat);
    WhileEnabled(orcsLeftCounter->AllOrcsLeft, &BoatController::TryRetreat);
    WhileEnabled(boatEnemySpawner->OnStartedSpawningEnemies, &BoatController::OpenBridge);
    WhileEnabled(healthStateController->OnDied, &BoatController::EnableDisappearColliders);
    // The route may not have a current point yet, so the search waits in a routine.
    StartRoutine(FindHarborWhenOnRoute());
    // The audio and snap updates do nothing while the object is inactive, so state set during that
    // time is applied here.
    UpdateAudio();
    UpdateSnapToHarbor();
}

Routine BoatController::FindHarborWhenOnRoute() {
    co_await Until([this] { return static_cast<bool>(routeController->CurrentRoutePoint()); });
    // Other clients do not search. They receive the index the master found through the stream.
    if (Network::IsMaster() && View()->IsActiveAndEnabled()) {
        FindHarbor();
    }
}

void BoatController::FindHarbor() {
    // A copy, because the search uses up the list while the route still needs its own. With next
    // point 4, upcoming 7 and 9 and a harbour on 9, it looks at 4, then 7, then 9, and stores 9.
    std::deque<int> upcoming(routeController->NextRoutePointsIndexes().begin(),
                             routeController->NextRoutePointsIndexes().end());
    Ref<RoutePoint> point = routeController->NextRoutePoint();
    while (point) {
        if (const Ref<Halvesk::Harbor> found = point->Get<Halvesk::Harbor>()) {
            SetHarborRoutePointIndex(point->Index());
            return;
        }
        // A fork with no way of this boat's kind ends the route, and the search,
        // there.
        if (point->allNextRoutePoints.empty() || upcoming.empty()) {
            return;
        }
        const int next = upcoming.front();
        upcoming.pop_front();
        point = RoutePoint::IsValidIndex(next) ? RoutePoint::AllRoutePoints()[next] : nullptr;
    }
}

// An index of -1 means no harbour. Clearing it does not return carried landing points, so
// DisposeBoatRoutePoints does that first. An index that names no harbour is refused and leaves the
// present link as it was.
void BoatController::SetHarborRoutePointIndex(int value) {
    if (value == harborRoutePointIndex) {
        return;
    }
    Ref<Halvesk::Harbor> found;
    if (value != -1) {
        found = RoutePoint::IsValidIndex(value) ? RoutePoint::AllRoutePoints()[value]->Get<Halvesk::Harbor>() : nullptr;
        if (!found) {
            Log::Warning("{} ignores harbour index {}, which names no harbour", Object().Path(), value);
            return;
        }
    }
    harborRoutePointIndex = value;
    harbor = found;
    if (harbor) {
        ConnectSpawnerToHarbor();
    }
    UpdateSnapToHarbor();
}

void BoatController::ConnectSpawnerToHarbor() {
    // Peers exchange route points by number: number them where the scene put them
    // before any rides away.
    RoutePoint::AllRoutePoints();
    ReturnCarriedRoutePoints();
    const std::vector<Ref<RoutePoint>>& points = harbor->BoatRoutePoints();
    // Only pairs are linked: with 3 points and 5 anchors, 3 points are carried and 2 anchors stay
    // empty.
    const std::size_t count = std::min(points.size(), boatRoutePointsTransform.size());
    if (points.size() < boatRoutePointsTransform.size()) {
        Log::Error("{} has fewer landing points than {} has anchors", harbor->Object().Path(), Object().Path());
    }
    // Filled with nulls up front, so the two lists stay in step with each other even where a
    // missing point is skipped.
    boatDefaultRoutePointsParent.assign(count, nullptr);
    carriedRoutePoints.assign(count, nullptr);
    // The parents that the scene gave the points, not those of another boat that
    // carries one now.
    const std::vector<Ref<SceneObject>>& authoredParents = harbor->AuthoredParents();
    for (std::size_t j = 0; j < count; ++j) {
        const Ref<RoutePoint>& point = points[j];
        if (!point) {
            continue;
        }
        SceneObject& anchor = *boatRoutePointsTransform[j];
        boatDefaultRoutePointsParent[j] = authoredParents[j];
        // Moved first and attached second: keeping the world pose then leaves the point exactly on
        // the anchor, with its own rotation.
        point->Object().SetPosition(anchor.Position());
        point->Object().SetParent(&anchor, Keep::WorldPose);
        carriedRoutePoints[j] = point;
    }
    if (!points.empty() && points.front()) {
        // The first landing point also supplies the spawner's choice of spawn area.
        boatEnemySpawner->SetSpawnAreaChooser(points.front()->Get<ISpawnAreaChooser>());
    }
    connectedToRoute = true;
}

void BoatController::DisposeBoatRoutePoints() {
    if (!connectedToRoute) {
        return;
    }
    ReturnCarriedRoutePoints();
    if (harbor) {
        SetHarborRoutePointIndex(-1);
    }
}

void BoatController::ReturnCarriedRoutePoints() {
    for (std::size_t j = 0; j < carriedRoutePoints.size(); ++j) {
        const Ref<RoutePoint>& point = carriedRoutePoints[j];
        // Only the points that still ride on this boat: another may have taken one
        // since.
        if (point && point->Object().IsWithin(Object())) {
            point->Object().SetParent(boatDefaultRoutePointsParent[j].Get(), Keep::WorldPose);
        }
    }
    carriedRoutePoints.clear();
    boatDefaultRoutePointsParent.clear();
    connectedToRoute = false;
}

// Passing true frees the points and false marks them as taken. It needs the harbour, so callers
// run it before DisposeBoatRoutePoints, which clears the link.
void BoatController::OccupyBoatsCollisionPoints(bool free) {
    if (!harbor) {
        return;
    }
    for (const Ref<BoatsCollisionPoint>& point : harbor->BoatsCollisionPoints()) {
        if (point) {
            point->SetIsFree(free);
        }
    }
}

void BoatController::OnReachedNextRoutePoint() {
    const Ref<RoutePoint> current = routeController->CurrentRoutePoint();
    // This runs at every new route point, but only a harbour point stops the boat. Other clients
    // learn of the docking from the stream.
    if (!Network::IsMaster() || isOnFire || !current || !current->Get<Halvesk::Harbor>()) {
        return;
    }
    movementController->DisableMovement();
    boatEnemySpawner->SetIsSpawningEnemies(true);
    SetIsDocked(true);
}

void BoatController::SetIsDocked(bool value) {
    if (value == isDocked) {
        return;
    }
    // Stored before the updates below, which all read it.
    isDocked = value;
    UpdateAudio();
    UpdateSnapToHarbor();
    UpdateAnimation();
}

void BoatController::SetIsOnFire(bool value) {
    // Only the change to burning starts the sinking, so a repeated true does not start a second
    // routine. The landing points are given back first so that they do not go down with the boat.
    if (value && !isOnFire) {
        DisposeBoatRoutePoints();
        StartRoutine(Sink());
        orcCaptainOnBoatController->KillOrcCaptain();
    }
    if (value != isOnFire) {
        isOnFire = value;
        UpdateAudio();
    }
}

Routine BoatController::Sink() {
    boatSoundManager->ToggleBurningSound(true);
    particle->Play(WithChildren::Yes);
    co_await Seconds(timeOnFireBeforeSink);
    animatorController->PlaySinking();
    // Counted from the start of the sinking animation, so the fire sound ends after both waits
    // added together.
    co_await Seconds(timeToStartExtinguishingFire);
    boatSoundManager->ToggleExtinguishingSound(true);
    boatSoundManager->ToggleBurningSound(false);
}

// Docked state and harbour arrive as separate values in either order. Both setters call this, and
// it does its work only once both are known, so the later one triggers the snap.
void BoatController::UpdateSnapToHarbor() {
    if (!Object().IsActive() || !isDocked || !harbor || isOnFire) {
        return;
    }
    Object().SetPosition(harbor->Object().Position());
    RouteController& route = *routeController;
    const Ref<RoutePoint> harborPoint = harbor->Get<RoutePoint>();
    if (route.CurrentRoutePoint() && route.CurrentRoutePoint() != harborPoint) {
        bool isOnRoute = true;
        // Walks a lagging route forward to the harbour point: from 4 it chooses 7, then 9, and
        // stops there. It also ends when the route has no further point to choose.
        while (isOnRoute && route.CurrentRoutePoint() != harborPoint) {
            isOnRoute = route.ChooseNextRoutePoint();
        }
        movementController->SetRouteTarget();
    }
    movementController->GroundEnemy();
}

void BoatController::UpdateAudio() {
    if (!Object().IsActive()) {
        return;
    }
    boatSoundManager->ToggleSailingSound(!isOnFire && !isDocked);
    boatSoundManager->ToggleDestroySound(isOnFire);
}

void BoatController::UpdateAnimation() {
    // Keeps a change of docked state from replacing the sinking animation.
    if (isOnFire) {
        return;
    }
    if (isDocked) {
        animatorController->PlayDocked();
    } else {
        animatorController->PlayIdle();
    }
}

void BoatController::SetOpenBridge(bool state) {
    boatBridgeAnimatorController->SetShouldBridgeBeOpened(state);
}

// Safe to call repeatedly, since it acts only when every condition holds: docked, alive, collision
// points free and spawning finished. Several events and the return timer call it, and whichever
// comes after the last condition is met sends the boat off. Undocking then blocks further calls.
void BoatController::TryRetreat() {
    if (!Network::IsMaster() || !isDocked || !healthStateController->IsAlive() || !harbor ||
        !harbor->AllCollisionPointsAreFree() || boatEnemySpawner->IsSpawningEnemies()) {
        return;
    }
    if (const Ref<HordeController> horde = HordeController::Instance()) {
        horde->RemoveEnemyFromHorde(Get<EnemyInfo>());
    }
    SetOpenBridge(false);
    // Has to precede the next call, which drops the harbour these points are reached through. The
    // landing points in turn go back before movement is enabled, or they would sail along.
    OccupyBoatsCollisionPoints(false);
    DisposeBoatRoutePoints();
    movementController->EnableMovement();
    // Starting from zero lets the boat gather speed over timeToSpeedUp instead of leaving at full
    // pace.
    movementController->SpeedMultiplier = 0;
    movementController->SpeedUp(timeToSpeedUp);
    Call<&BoatController::RPCRetreat>(To::Others);
    SetIsDocked(false);
    boatSoundManager->ToggleSailingSound(true);
}

// Repeats the harbour clean-up on the other clients, in the same order. The docked state is not
// touched here because it comes with the stream.
void BoatController::RPCRetreat() {
    movementController->SetSpeedMultiplierModyficationTime(timeToSpeedUp);
    OccupyBoatsCollisionPoints(false);
    DisposeBoatRoutePoints();
}

void BoatController::EnableDisappearColliders(Ref<HealthStateController>) {
    if (disappearCollidersGameObject) {
        disappearCollidersGameObject->SetActive(true);
    }
}

void BoatController::ResetElement() {
    // Frees the points only if the boat still has its harbour. After a retreat the link is already
    // gone and this does nothing.
    OccupyBoatsCollisionPoints(true);
    // The landing points go home with a boat that leaves the field while it
    // carries them.
    DisposeBoatRoutePoints();
    if (particle) {
        particle->Stop(WithChildren::Yes);
        particle->Clear(WithChildren::Yes);
    }
    bodyDissapearController->SetEnabled(false);
    animatorController->SetEnabled(true);
    if (isOnFire) {
        isOnFire = false;
        UpdateAudio();
    }
    SetIsDocked(false);
    SetHarborRoutePointIndex(-1);
    if (disappearCollidersGameObject) {
        disappearCollidersGameObject->SetActive(false);
    }
}

void BoatController::Exchange(Stream& stream) {
    // Fire comes first: once it is set, the docked and harbour values that follow can no longer
    // snap the boat or change its animation.
    stream.Value(isOnFire, this, &BoatController::SetIsOnFire);
    stream.Value(isDocked, this, &BoatController::SetIsDocked);
    stream.Value(harborRoutePointIndex, this, &BoatController::SetHarborRoutePointIndex);
}

// Offers every ordinary point, but a harbour only to boats of its type: from a plain point, a
// matching harbour and a foreign one, the first two remain. The result views a member list that
// the next call overwrites, so it must be used before then.
std::span<const Ref<RoutePoint>> BoatRouteFinder::GetNextRoutePoints(const RoutePoint& currentRoutePoint) {
    found.clear();
    for (const Ref<RoutePoint>& next : currentRoutePoint.allNextRoutePoints) {
        const Ref<Harbor> harbor = next ? next->Get<Harbor>() : nullptr;
        if (next && (!harbor || harbor->BoatType() == boatController->BoatType())) {
            found.push_back(next);
        }
    }
    return found;
}

void BoatReturnTimer::Update() {
    if (!boatController->IsDocked()) {
        return;
    }
    if (timer < maxTimer) {
        timer += Time::Delta();
    } else {
        // Reached every frame once the time is up. The time alone does not send the boat off, as
        // TryRetreat still checks its own conditions.
        boatController->TryRetreat();
    }
}

void BoatBridgeAnimatorController::SetShouldBridgeBeOpened(bool value) {
    // The stream repeats the same value, and without this check each repeat would set the trigger
    // again.
    if (value == shouldBridgeOpened) {
        return;
    }
    shouldBridgeOpened = value;
    UpdateBridgeState();
}

void BoatBridgeAnimatorController::UpdateBridgeState() {
    if (shouldBridgeOpened) {
        OpenBoatBridge();
    } else {
        CloseBoatBridge();
    }
}

void BoatBridgeAnimatorController::OpenBoatBridge() {
    // An unused opposite trigger would stay pending and could reverse the bridge later, so it is
    // cleared first.
    boatBridgeAnimator->ResetTrigger("CloseBridge");
    boatBridgeAnimator->SetTrigger("OpenBridge");
}

void BoatBridgeAnimatorController::CloseBoatBridge() {
    boatBridgeAnimator->ResetTrigger("OpenBridge");
    boatBridgeAnimator->SetTrigger("CloseBridge");
}

void BoatBridgeAnimatorController::StopAllAnimations() {
    boatBridgeAnimator->SetEnabled(false);
}

void BoatBridgeAnimatorController::ResetElement() {
    // Undoes StopAllAnimations, and comes before the closing trigger so that the animator is
    // running when it receives it.
    boatBridgeAnimator->SetEnabled(true);
    if (shouldBridgeOpened) {
        shouldBridgeOpened = false;
        CloseBoatBridge();
    }
}

void BoatBridgeAnimatorController::Exchange(Stream& stream) {
    stream.Value(shouldBridgeOpened, this, &BoatBridgeAnimatorController::SetShouldBridgeBeOpened);
}

} // namespace Halvesk
