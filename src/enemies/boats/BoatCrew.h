#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class BoatBridgeAnimatorController;
class BoatController;
class HealthStateController;
class IEnemySpawner;
class ISpawnAreaChooser;
class OnJoinPositionSynchronizer;
class OrcCaptainController;
class OrcCaptainOnBoatController;
class OrcOnBoatTracker;
class OrcsLeftCounter;

/// Starts the crew coming off a docked boat once its bridge is down, and stops it when the boat dies.
class BoatEnemySpawner : public NetworkedComponent, public IResetable {
public:
    /// For the master, as the boat begins to land its crew.
    Event<> OnStartedSpawningEnemies;

    // Set by the template.
    Ref<OrcsLeftCounter> orcsLeftCounter;
    Ref<IEnemySpawner> _enemySpawner;
    Ref<HealthStateController> healthStateController;
    Ref<BoatBridgeAnimatorController> boatBridgeAnimatorController;
    Ref<OrcCaptainOnBoatController> orcCaptainOnBoatController;

    bool IsSpawningEnemies() const { return isSpawningEnemies; }
    void SetIsSpawningEnemies(bool value);
    void SetSpawnAreaChooser(Ref<ISpawnAreaChooser> chooser);
    /// Links a crew member or the captain to this boat's counter and hull.
    void SetBoatRelatedComponents(Ref<SceneObject> spawnedEnemy);
    void StopSpawningEnemies() { SetIsSpawningEnemies(false); }
    void SpawnOrcCaptain();
    void ReleaseEnemies();
    void ResetElement() override { SetIsSpawningEnemies(false); }

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    bool isSpawningEnemies = false;
};

/// Gives a boat health for its crew and the players in the room, and tells the counter how many will leave.
class BoatInitializer : public Component {
public:
    // Set by the template.
    float baseBoatHealth = 100;
    float unitHealth = 50; ///< What one crew member adds, and the most that one hit takes.
    float healthScalingFactorPerPlayer = 0.5f;
    Ref<IEnemySpawner> _enemySpawner;
    Ref<HealthStateController> healthStateController;
    Ref<OrcsLeftCounter> orcsLeftCounter;

    int OrcCaptainsAmount() const;
    float UnitHealth() const { return unitHealth; }
    float BoatHealth() const;

private:
    void Enabled() override;
};

/// A volume at the foot of the bridge: each crew member counts once, as it steps through or dies, whichever is first.
class OrcsLeftCounter : public NetworkedComponent, public IResetable {
public:
    Event<> AllOrcsLeft;

    int OrcCount() const { return orcCount; }
    void SetOrcCount(int value);
    int HowManyOrcsShouldLeave() const { return howManyOrcsShouldLeave; }
    void SetHowManyOrcsShouldLeave(int count) { howManyOrcsShouldLeave = count; }
    /// For the master.
    void IncrementOrcCount(Ref<OrcOnBoatTracker> tracker);
    void RemoveOrcOnBoatTracker(const OrcOnBoatTracker& tracker);
    void ResetElement() override;

    void TriggerEntered(Collider& other) override;

private:
    void Exchange(Stream& stream) override;

    int howManyOrcsShouldLeave = 0;
    int orcCount = 0;
    std::vector<Ref<OrcOnBoatTracker>> countedOrcs;
};

/// On every orc that can come off a boat: counts it at the boat it came with when it dies.
class OrcOnBoatTracker : public Component, public IResetable {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;

    Ref<OrcsLeftCounter> Counter() const { return orcCounter; }
    void IncreaseCounterOnDied(OrcsLeftCounter& counter);
    void IncrementOrcsLeftCounter(Ref<HealthStateController>);
    void UnsubscribeIncreasingCounter() { deathWatch.End(); }
    void ResetElement() override;

private:
    Ref<OrcsLeftCounter> orcCounter;
    Lifespan deathWatch;
};

/// The orc captain who rides a boat to the quay and leads its crew ashore.
class OrcCaptainOnBoatController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    std::string orcCaptainPrefab;
    Ref<SceneObject> captainPositionOnBoat;
    Ref<BoatController> boatController;

    Ref<SceneObject> OrcCaptain() const { return orcCaptain; }
    bool IsCaptainOnBoat() const { return isCaptainOnBoat; }
    void SetIsCaptainOnBoat(bool value);
    int OrcCaptainViewID() const { return orcCaptainViewId; }
    /// A number that names no captain is ignored; -1 means none.
    void SetOrcCaptainViewID(int value);

    /// For the master.
    Ref<SceneObject> SpawnCaptain();
    void SynchronizeCaptain();
    static Ref<SceneObject> GetOrcCaptain(int photonViewId);
    void KillOrcCaptain();
    void ResetElement() override;

private:
    void Exchange(Stream& stream) override;

    Ref<OnJoinPositionSynchronizer> onJoinPositionSynchronizer;
    Ref<HealthStateController> orcCaptainHealthStateController;
    Ref<OrcCaptainController> orcCaptainController;
    Ref<SceneObject> orcCaptain;
    bool isCaptainOnBoat = false;
    int orcCaptainViewId = -1;
};

} // namespace Halvesk
