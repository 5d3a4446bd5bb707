/*
 * Ties a boat's crew and captain to the boat, from boarding to the moment the last of them is
 * ashore or dead. When the bridge is down, the captain steps off first and the crew spawner
 * starts. Each spawned orc is linked to the boat's counter, which it raises once, either by
 * walking through the counter's volume or by dying. The counter compares its sum with the target
 * set when the boat is enabled and raises AllOrcsLeft once the target is met. The master does the
 * counting and spawns the captain, while the streams carry the results through the same setters.
 */
#include "enemies/boats/BoatCrew.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "enemies/boats/BoatController.h"
#include "enemies/boats/Harbor.h"
#include "enemies/ground/OrcCaptainController.h"
#include "enemies/lifecycle/OnDiedParenter.h"
#include "enemies/spawning/IEnemySpawner.h"
#include "foundation/game/GameInfo.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {

void BoatEnemySpawner::Enabled() {
    WhileEnabled(_enemySpawner->OnEnemySpawned, &BoatEnemySpawner::SetBoatRelatedComponents);
    WhileEnabled(_enemySpawner->OnSpawnFinished, &BoatEnemySpawner::StopSpawningEnemies);
    WhileEnabled(boatBridgeAnimatorController->OnBridgeOpen, &BoatEnemySpawner::ReleaseEnemies);
    SpawnOrcCaptain();
}

// The spawner and the event are touched only when the value changes and only on the master;
// elsewhere just the flag is stored. A dead boat still takes the flag but raises no event.
void BoatEnemySpawner::SetIsSpawningEnemies(bool value) {
    if (value != isSpawningEnemies && Network::IsMaster()) {
        if (value) {
            if (healthStateController->CurrentHealthPoints() > 0) {
                OnStartedSpawningEnemies();
            }
        } else if (_enemySpawner->EnemiesToSpawnLeft() > 0) {
            _enemySpawner->DeactivateSpawner();
        }
    }
    isSpawningEnemies = value;
}

void BoatEnemySpawner::SetSpawnAreaChooser(Ref<ISpawnAreaChooser> chooser) {
    _enemySpawner->SetSpawnAreaChooser(chooser);
}

void BoatEnemySpawner::SetBoatRelatedComponents(Ref<SceneObject> spawnedEnemy) {
    // SpawnCaptain returns null when it fails, and its result is passed straight in here.
    if (!spawnedEnemy) {
        return;
    }
    if (const Ref<OrcOnBoatTracker> tracker = spawnedEnemy->GetInChildren<OrcOnBoatTracker>()) {
        tracker->IncreaseCounterOnDied(*orcsLeftCounter);
    }
    if (const Ref<OnDiedParenter> parenter = spawnedEnemy->GetInChildren<OnDiedParenter>()) {
        parenter->Init(Object().Root());
    }
}

void BoatEnemySpawner::SpawnOrcCaptain() {
    if (Network::IsMaster() && GameInfo::IsOrcCaptainEnabled) {
        SetBoatRelatedComponents(orcCaptainOnBoatController->SpawnCaptain());
    }
}

void BoatEnemySpawner::ReleaseEnemies() {
    // A boat that dies while its bridge is still opening lands nobody.
    if (healthStateController->CurrentHealthPoints() <= 0) {
        return;
    }
    orcCaptainOnBoatController->SetIsCaptainOnBoat(false);
    _enemySpawner->StartSpawning();
}

void BoatEnemySpawner::Exchange(Stream& stream) {
    stream.Value(isSpawningEnemies, this, &BoatEnemySpawner::SetIsSpawningEnemies);
}

int BoatInitializer::OrcCaptainsAmount() const {
    return GameInfo::IsOrcCaptainEnabled ? 1 : 0;
}

// Base health plus the crew's share, scaled by the number of players. With the default fields, ten
// crew and two players this gives 100 + 50 * 10 * (0.5 * 2) = 600; one player gives 350. An empty
// player list counts as one player, so the crew's share does not drop to zero.
float BoatInitializer::BoatHealth() const {
    const auto players = static_cast<float>(std::max<std::size_t>(Network::Players().size(), 1));
    return baseBoatHealth + unitHealth * static_cast<float>(_enemySpawner->BaseAmountOfEnemiesToSpawn()) *
                                (healthScalingFactorPerPlayer * players);
}

void BoatInitializer::Enabled() {
    _enemySpawner->PrepareSpawner();
    healthStateController->SetHealth(BoatHealth());
    // The captain counts towards the orcs who must leave, though he adds nothing to the boat's
    // health. Ten crew and a captain make a target of 11.
    orcsLeftCounter->SetHowManyOrcsShouldLeave(_enemySpawner->EnemiesToSpawnLeft() + OrcCaptainsAmount());
}

void OrcsLeftCounter::SetOrcCount(int value) {
    orcCount = value;
    // The event is raised on each call that finds the count at or above the target, not just on
    // the first, so listeners must bear repeats.
    if (orcCount >= howManyOrcsShouldLeave) {
        AllOrcsLeft();
    }
}

void OrcsLeftCounter::IncrementOrcCount(Ref<OrcOnBoatTracker> tracker) {
    // The list of counted trackers keeps an orc from counting twice, as when it walks ashore and
    // is killed there later. With a target of 11, eight who walk off and three who die aboard meet
    // it exactly.
    if (!Network::IsMaster() || !tracker || std::ranges::find(countedOrcs, tracker) != countedOrcs.end()) {
        return;
    }
    countedOrcs.push_back(tracker);
    SetOrcCount(orcCount + 1);
}

// Forgets the orc but leaves the sum alone: it did leave the boat, and its tracker can then be
// counted again in a new life.
void OrcsLeftCounter::RemoveOrcOnBoatTracker(const OrcOnBoatTracker& tracker) {
    std::erase_if(countedOrcs, [&tracker](const Ref<OrcOnBoatTracker>& counted) { return counted == &tracker; });
}

void OrcsLeftCounter::TriggerEntered(Collider& other) {
    if (const Ref<OrcOnBoatTracker> tracker = other.Object().Get<OrcOnBoatTracker>()) {
        IncrementOrcCount(tracker);
    }
}

void OrcsLeftCounter::ResetElement() {
    // Written directly, because SetOrcCount could raise AllOrcsLeft during the reset.
    orcCount = 0;
    for (const Ref<OrcOnBoatTracker>& tracker : countedOrcs) {
        if (tracker) {
            // An orc that outlives this voyage must not add its death to the boat's next one.
            tracker->UnsubscribeIncreasingCounter();
        }
    }
    countedOrcs.clear();
}

void OrcsLeftCounter::Exchange(Stream& stream) {
    stream.Value(orcCount, this, &OrcsLeftCounter::SetOrcCount);
}

void OrcOnBoatTracker::IncreaseCounterOnDied(OrcsLeftCounter& counter) {
    orcCounter = &counter;
    // Ending the earlier watch first keeps a tracker that is linked again from holding two
    // subscriptions.
    deathWatch.End();
    healthStateController->OnDied.AddWhile(deathWatch.Watch(), this, &OrcOnBoatTracker::IncrementOrcsLeftCounter);
}

void OrcOnBoatTracker::IncrementOrcsLeftCounter(Ref<HealthStateController>) {
    UnsubscribeIncreasingCounter();
    if (orcCounter) {
        orcCounter->IncrementOrcCount(this);
    }
}

void OrcOnBoatTracker::ResetElement() {
    if (orcCounter) {
        // Must come before the pointer is cleared, since it is the only way back to the counter
        // that lists this orc.
        orcCounter->RemoveOrcOnBoatTracker(*this);
    }
    orcCounter = nullptr;
    UnsubscribeIncreasingCounter();
}

Ref<SceneObject> OrcCaptainOnBoatController::SpawnCaptain() {
    const Pose stand = captainPositionOnBoat->WorldPose();
    const Ref<SceneObject> captain = Network::InstantiateRoomObject(orcCaptainPrefab, stand.position, stand.rotation);
    if (!captain) {
        Log::Error("{} could not make its captain {}", Object().Path(), orcCaptainPrefab);
        return nullptr;
    }
    // Set before the view number, because SetOrcCaptainViewID leads to SynchronizeCaptain, which
    // reads this flag to choose between deck and open world.
    isCaptainOnBoat = true;
    SetOrcCaptainViewID(captain->Get<NetworkView>()->Id());
    return captain;
}

Ref<SceneObject> OrcCaptainOnBoatController::GetOrcCaptain(int photonViewId) {
    const Ref<NetworkView> view = Network::FindView(photonViewId);
    return view ? Ref<SceneObject>(&view->Object()) : nullptr;
}

void OrcCaptainOnBoatController::SetOrcCaptainViewID(int value) {
    if (value == orcCaptainViewId) {
        return;
    }
    // Only an orc with a captain's parts can stand on the deck.
    if (value != -1) {
        const Ref<SceneObject> captain = GetOrcCaptain(value);
        if (!captain || !captain->Get<OrcCaptainController>()) {
            Log::Warning("{} ignores captain view {}, which names no captain", Object().Path(), value);
            // The old number stays in place, so the same value is not filtered out as unchanged if
            // it comes again and can succeed once the captain exists here.
            return;
        }
    }
    orcCaptainViewId = value;
    if (value != -1) {
        SynchronizeCaptain();
    }
}

void OrcCaptainOnBoatController::SynchronizeCaptain() {
    orcCaptain = GetOrcCaptain(orcCaptainViewId);
    if (!orcCaptain) {
        return;
    }
    onJoinPositionSynchronizer = orcCaptain->Get<OnJoinPositionSynchronizer>();
    orcCaptainController = orcCaptain->Get<OrcCaptainController>();
    orcCaptainHealthStateController = orcCaptain->Get<HealthStateController>();
    orcCaptainController->SetEnabled(true);
    if (isCaptainOnBoat) {
        orcCaptain->SetParent(captainPositionOnBoat.Get(), Keep::WorldPose);
        // Parenting kept his world pose, so this moves him onto the anchor while his rotation
        // stays as it was.
        orcCaptain->SetLocalPosition({});
    } else {
        orcCaptain->SetParent(nullptr, Keep::WorldPose);
    }
    if (onJoinPositionSynchronizer) {
        // Aboard, he moves with his parent, the boat; his own position is synchronized only while
        // he is off it.
        onJoinPositionSynchronizer->ShouldSynchronizePosition = !isCaptainOnBoat;
    }
}

void OrcCaptainOnBoatController::SetIsCaptainOnBoat(bool value) {
    if (value == isCaptainOnBoat) {
        return;
    }
    // Only a living captain is sent ashore. For a dead one the flag changes, but his parent and
    // view number stay.
    if (!value && orcCaptainViewId != -1 && orcCaptain && orcCaptainHealthStateController &&
        orcCaptainHealthStateController->CurrentHealthPoints() > 0) {
        if (Network::IsMaster()) {
            const std::vector<Ref<RoutePoint>>& landing =
                boatController->Harbor() ? boatController->Harbor()->BoatRoutePoints() : std::vector<Ref<RoutePoint>>{};
            // He heads for the last landing point but one: index 2 of four. With no harbour or
            // fewer than two points he gets no order to walk, yet is still detached from the boat
            // below.
            if (landing.size() >= 2 && landing[landing.size() - 2]) {
                orcCaptainController->LeaveBoat(*landing[landing.size() - 2]);
            }
        }
        orcCaptain->SetParent(nullptr, Keep::WorldPose);
        if (onJoinPositionSynchronizer) {
            onJoinPositionSynchronizer->ShouldSynchronizePosition = true;
        }
        orcCaptainViewId = -1;
    }
    isCaptainOnBoat = value;
}

void OrcCaptainOnBoatController::KillOrcCaptain() {
    if (isCaptainOnBoat && orcCaptainController) {
        orcCaptainController->KillOrcCaptain();
    }
}

void OrcCaptainOnBoatController::ResetElement() {
    // A living captain still aboard does not sail again with the boat's next
    // life.
    if (orcCaptain && orcCaptain->IsWithin(Object().Root())) {
        orcCaptain->SetParent(nullptr, Keep::WorldPose);
        if (Network::IsMaster() && orcCaptainHealthStateController && orcCaptainHealthStateController->IsAlive()) {
            Network::Destroy(orcCaptain);
        }
    }
    if (Network::IsMaster()) {
        // Cleared before the setter runs, so that its going-ashore branch is skipped and only the
        // flag drops.
        orcCaptainViewId = -1;
        SetIsCaptainOnBoat(false);
    }
    // These go last, because the steps above still need the captain and his health.
    orcCaptain = nullptr;
    orcCaptainController = nullptr;
    orcCaptainHealthStateController = nullptr;
    onJoinPositionSynchronizer = nullptr;
}

void OrcCaptainOnBoatController::Exchange(Stream& stream) {
    // The flag goes ahead of the number for the same reason as in SpawnCaptain: taking a new
    // number places the captain by the flag.
    stream.Value(isCaptainOnBoat, this, &OrcCaptainOnBoatController::SetIsCaptainOnBoat);
    stream.Value(orcCaptainViewId, this, &OrcCaptainOnBoatController::SetOrcCaptainViewID);
}

} // namespace Halvesk
