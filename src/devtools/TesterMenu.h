#pragma once

#include "enemies/identity/EnemyPoolType.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/spawning/ISpawnAreaChooser.h"
#include "enemies/spawning/WavesDataContainer.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/system/GameState.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Halvesk {

class GateController;
class RandomRouteSpawner;
class SpawnAreaChooser;
class TesterGoldIncrementer;
class Toggle;

/// What the testers' window does to a wave or escort match, from the master's client. It stands in every such match of
/// every build, so that all builds number the scene's views alike; a release build applies none of its stream and none
/// of its actions acts.
///
/// Its switches are process-wide: the bow, the spell selector and the player's death read them.
class TesterMenu : public NetworkedComponent {
public:
    /// Bows shoot by themselves while the trigger is held.
    static inline bool IsAutoShoot = false;
    /// The seconds between two such shots.
    static inline float AutoShootFrequency = 0.15f;
    /// The local player ignores every death. Back to false when the menu goes with its scene.
    static inline bool IsPlayerImmortal = false;
    static inline bool IsBoostGameSpeed = false;
    static inline bool IsCooldownReduction = false;
    static constexpr float TimeBoostValue = 3;
    static inline const auto kept =
        GameState::Initial(IsAutoShoot, AutoShootFrequency, IsPlayerImmortal, IsBoostGameSpeed, IsCooldownReduction);

    // Set by the scene.
    Ref<Toggle> togglePlayerImmortality;
    Ref<Toggle> toggleBoostGameSpeed;
    Ref<Toggle> toggleTestGold;
    Ref<Toggle> toggleAutoShoot;
    Ref<Toggle> toggleCooldown;
    /// Holds the gold stepper, shown while the gold test is on.
    Ref<SceneObject> goldIncrementerGO;
    /// Found in the loaded scenes when not set.
    Ref<GateController> castleController;

    static Ref<TesterMenu> Instance() { return instance; }

    // The gate, or an escort's cart.
    void GiveMuchosHealthToCastle();
    void GiveFullHealthToCastle();
    void GiveOneHelathToCastle();

    // One kind for every wave of its spawner, until reverted. A kind whose spawner is not in the scene changes nothing.
    void SetNormalTrollsOnWaves() { StartSpawningEnemy(EnemyPoolType::Troll, EnemyType::Troll, 1); }
    void SetBlackTrollsOnWaves() { StartSpawningEnemy(EnemyPoolType::BlackTroll, EnemyType::Troll, 1); }
    void SetRedDragonsOnWaves() { StartSpawningEnemy(EnemyPoolType::Dragon, EnemyType::Dragon, 1); }
    void SetGreenDragonsOnWaves() { StartSpawningEnemy(EnemyPoolType::GreenDragon, EnemyType::Dragon, 1); }
    void SetWyvernsOnWaves() { StartSpawningEnemy(EnemyPoolType::Wyvern, EnemyType::Wyvern, 10); }
    void SetNormalAxeMansOnWaves() { StartSpawningEnemy(EnemyPoolType::OrcAxeman, EnemyType::Orc); }
    void SetRedAxeMansOnWaves() { StartSpawningEnemy(EnemyPoolType::OrcRedAxeman, EnemyType::Orc); }
    void SetKanitOnWaves() { StartSpawningEnemy(EnemyPoolType::OrcKanit, EnemyType::Orc); }
    void SetGnurOnWaves() { StartSpawningEnemy(EnemyPoolType::OrcGnur, EnemyType::Orc); }
    void SetGizmoOnWaves() { StartSpawningEnemy(EnemyPoolType::OrcGizmo, EnemyType::Orc); }
    /// Many plain orcs from every entrance alike, against a gate that holds.
    void SetWavesForTestingRoutes();
    /// Back to the waves and entrances as the scene started with them.
    void RevertToNormalWaves();

    /// Ends the current wave at once: nothing more spawns, and every enemy goes.
    void FinishWave();
    /// The wave that comes next, as typed: empty or 0 for the first. Anything but a whole number of at least 0 changes
    /// nothing. On an escort, the cart skips ahead to that stage.
    void SetNextWave(std::string_view text);
    void SkipToWave(std::string_view text);
    /// On an escort: that stage starts, and the cart hurries to its gate.
    void SkipToStage(int stage);

    void SetImmortality();
    void SetGameSpeed();
    void SetAutoShoot();
    void SetCooldown();
    void ToggleTestingGold();
    /// Every gold drop pays every time, and the stepper's amount more.
    void AddGoldToDropController();

    /// Sets the toggles to the switches, and shows the gold stepper while the gold test is on.
    void ShowSwitches();

    bool IsTestingGold() const { return isTestingGold; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    /// The wave number as typed, if it is one.
    static std::optional<int> ReadWaveNumber(std::string_view text);

private:
    void Awake() override;
    void Start() override;
    void Destroyed() override;
    void Exchange(Stream& stream) override;

    /// In a release build nothing of the menu acts.
    static bool IsAllowed();
    void ReceiveImmortality(bool isImmortal);
    void StartSpawningEnemy(EnemyPoolType poolType, EnemyType enemyType, std::optional<int> count = {});
    Ref<RandomRouteSpawner> SpawnerOf(EnemyType enemyType) const;
    void CopyWavesData();
    void CacheSpawnAreaChosers();
    void BoostGameSpeed();
    static void ShowOn(const Ref<Toggle>& toggle, bool isOn);

    static inline Ref<TesterMenu> instance;

    std::vector<Ref<RandomRouteSpawner>> enemySpawners;
    std::vector<WavesDataContainer> wavesDataContainersCopy;
    /// A wave's entrances, as one chooser holds them.
    struct CachedSpawnData {
        Ref<Component> owner;
        SpawnAreaChooser* chooser;
        std::size_t index;

        EnemySpawnData* Get() const;
    };
    std::vector<CachedSpawnData> enemySpawnDatas;
    std::vector<EnemySpawnData> enemySpawnDatasCopy;
    bool isTestingGold = false;
    Ref<TesterGoldIncrementer> goldIncrementer;
    float timeScale = 1;
};

} // namespace Halvesk
