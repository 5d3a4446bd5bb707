/*
 * Gives testers control over a running match: health, waves, spawning, speed, gold and a few
 * player switches. Start copies the wave data and the spawn areas, the testing methods then change
 * the live data in place, and RevertToNormalWaves writes the copies back, at the latest when the
 * menu is destroyed. The public actions do nothing in a release build, by way of IsAllowed.
 * Immortality and the time scale are also exchanged over the network, and what arrives passes the
 * same check.
 */
#include "devtools/TesterMenu.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "coop/escort/CartController.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/gate/GateController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/SinglePlayerPauseController.h"
#include "coop/waves/WavesController.h"
#include "devtools/TesterGoldIncrementer.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnAreaChoosers.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/widgets/Toggle.h"
#include "progression/gold/GoldDropController.h"

#include <charconv>

namespace Halvesk {
namespace {

bool IsEscort() {
    return RoomPropertiesController::GetGameType() == GameType::Payload;
}

/// The cart's health, on an escort whose cart is known.
Ref<HealthStateController> CartHealth() {
    const Ref<CartController> cart = CartController::Instance();
    // Null when the match is no escort or the cart isn't there, and the callers then leave health
    // alone.
    return IsEscort() && cart ? cart->CartHealthState() : nullptr;
}

} // namespace

EnemySpawnData* TesterMenu::CachedSpawnData::Get() const {
    // The owner is tested before the chooser is touched, and the index against the list's present
    // size. The pointer returned is into that list, so it should be used at once and not kept.
    if (!owner || index >= chooser->enemySpawnDatas.size()) {
        return nullptr;
    }
    return &chooser->enemySpawnDatas[index];
}

bool TesterMenu::IsAllowed() {
    return !GameInfoCore::isReleaseBuild;
}

// Gives the wave as testers count it, from 1. Empty text and "0" give 1 and "7" gives 7, while
// "7a", " 7", "-1" and a number too large for an int give nothing.
std::optional<int> TesterMenu::ReadWaveNumber(std::string_view text) {
    if (text.empty()) {
        return 1;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Below 0 would set an index before the first wave.
    if (error != std::errc{} || end != text.data() + text.size() || number < 0) {
        return std::nullopt;
    }
    return number == 0 ? 1 : number;
}

void TesterMenu::GiveMuchosHealthToCastle() {
    if (!IsAllowed()) {
        return;
    }
    constexpr int muchos = 10000;
    // On an escort the cart stands in for the gate. Without a known cart nothing happens, even if
    // a gate is set.
    if (IsEscort()) {
        if (const Ref<HealthStateController> cart = CartHealth()) {
            cart->SetHealth(muchos);
        }
    } else if (castleController) {
        castleController->SetEnemiesThatCanEnter(muchos);
    }
}

void TesterMenu::GiveFullHealthToCastle() {
    if (IsAllowed() && castleController) {
        castleController->SetEnemiesThatCanEnter(castleController->MaxEnemiesThatCanEnter());
    }
}

void TesterMenu::GiveOneHelathToCastle() {
    if (!IsAllowed()) {
        return;
    }
    if (IsEscort()) {
        if (const Ref<HealthStateController> cart = CartHealth()) {
            cart->SetHealth(1);
        }
    } else if (castleController) {
        castleController->SetEnemiesThatCanEnter(1);
    }
}

Ref<RandomRouteSpawner> TesterMenu::SpawnerOf(EnemyType enemyType) const {
    // A spawner is recognised by the enemy type of its first wave alone, so one without waves is
    // never found. If several match, the first is taken.
    for (const Ref<RandomRouteSpawner>& spawner : enemySpawners) {
        if (spawner && !spawner->wavesDataContainer->enemyWaveData.empty() &&
            spawner->wavesDataContainer->enemyWaveData.front().enemyType == enemyType) {
            return spawner;
        }
    }
    return nullptr;
}

// Rewrites all waves of the matching spawner so that they bring one kind of enemy. Without a count
// each wave keeps its own amount.
void TesterMenu::StartSpawningEnemy(EnemyPoolType poolType, EnemyType enemyType, std::optional<int> count) {
    const Ref<RandomRouteSpawner> spawner = IsAllowed() ? SpawnerOf(enemyType) : nullptr;
    if (!spawner) {
        return;
    }
    for (EnemyWaveData& wave : spawner->wavesDataContainer->enemyWaveData) {
        if (count) {
            wave.enemiesAmount = *count;
        }
        for (EnemyTypeWithProbability& entry : wave.enemyTypes) {
            // The entries are overwritten, not removed: a wave with three kinds keeps three
            // entries, all alike and with equal weight.
            entry = {poolType, 1};
        }
        // A wave that had none of this spawner's kinds is given the one asked for, not the first of all.
        if (wave.enemyTypes.empty() && wave.enemiesAmount > 0) {
            wave.enemyTypes = {{poolType, 1}};
        }
    }
}

void TesterMenu::SetWavesForTestingRoutes() {
    if (!IsAllowed()) {
        return;
    }
    constexpr int routeTestOrcs = 65;
    StartSpawningEnemy(EnemyPoolType::Wyvern, EnemyType::Wyvern, 10);
    StartSpawningEnemy(EnemyPoolType::Orc1HitArmor, EnemyType::Orc, routeTestOrcs);
    for (const CachedSpawnData& cached : enemySpawnDatas) {
        if (EnemySpawnData* data = cached.Get()) {
            for (SpawnAreaWithProbability& area : data->spawnAreaWithProbabilities) {
                // An equal factor for all areas lets none be favoured, and one that stood at 0 is
                // no longer left out.
                area.probabilityFactor = 1;
            }
        }
    }
    GiveMuchosHealthToCastle();
}

// Copies back by position, which works because CopyWavesData and CacheSpawnAreaChosers fill each
// list and its copy in step. Each loop stops at the shorter side, so data that has grown or shrunk
// since is never read past its end.
void TesterMenu::RevertToNormalWaves() {
    if (!IsAllowed()) {
        return;
    }
    for (std::size_t i = 0; i < enemySpawners.size() && i < wavesDataContainersCopy.size(); ++i) {
        // A spawner that is gone is passed over, and the indices of the rest still match their
        // copies.
        if (!enemySpawners[i]) {
            continue;
        }
        std::vector<EnemyWaveData>& waves = enemySpawners[i]->wavesDataContainer->enemyWaveData;
        const std::vector<EnemyWaveData>& copies = wavesDataContainersCopy[i].enemyWaveData;
        for (std::size_t wave = 0; wave < waves.size() && wave < copies.size(); ++wave) {
            waves[wave].CopyFrom(copies[wave]);
        }
    }
    for (std::size_t i = 0; i < enemySpawnDatas.size() && i < enemySpawnDatasCopy.size(); ++i) {
        EnemySpawnData* data = enemySpawnDatas[i].Get();
        if (!data) {
            continue;
        }
        std::vector<SpawnAreaWithProbability>& areas = data->spawnAreaWithProbabilities;
        const std::vector<SpawnAreaWithProbability>& copies = enemySpawnDatasCopy[i].spawnAreaWithProbabilities;
        for (std::size_t area = 0; area < areas.size() && area < copies.size(); ++area) {
            areas[area].CopyFrom(copies[area]);
        }
    }
}

void TesterMenu::FinishWave() {
    if (!IsAllowed()) {
        return;
    }
    // Spawners are emptied and stopped before the enemies are removed, so that they don't refill
    // the field.
    for (const Ref<RandomRouteSpawner>& spawner : Scenes::FindAll<RandomRouteSpawner>(Inactive::Include)) {
        spawner->SetEnemiesToSpawnLeft(0);
        spawner->DeactivateSpawner();
    }
    for (const Ref<EnemyGetKilledController>& enemy : Scenes::FindAll<EnemyGetKilledController>()) {
        Network::Destroy(enemy->Object());
    }
}

void TesterMenu::SetNextWave(std::string_view text) {
    const std::optional<int> number = ReadWaveNumber(text);
    const Ref<WavesController> waves = WavesController::Instance();
    if (!IsAllowed() || !number || !waves) {
        return;
    }
    // While the match runs, the wave loop adds one before it starts the next wave.
    const Ref<WaveMatchController> match = WaveMatchController::Instance();
    const bool isPlaying = match && match->State() == GameStateWave::Playing;
    // Testers count from 1 and indices from 0. For wave 5 the index is 4 before the match; while
    // it runs it is 3, and the loop's added one makes it 4. Wave 1 in a running match gives -1,
    // which becomes 0 in the same way.
    const int index = *number - (isPlaying ? 2 : 1);
    Log::Info("The next wave is set to {}", *number);
    waves->SetActiveWaveIndex(index);
    // Before the start, the match would begin at its own first wave.
    if (match && !isPlaying) {
        match->StartingWaveIndex = index;
    }
    if (IsEscort()) {
        // The index doubles as the stage. The -1 of wave 1 in a running match is turned away by
        // SkipToStage, but the wave is still finished.
        SkipToStage(index);
        FinishWave();
    }
}

void TesterMenu::SkipToWave(std::string_view text) {
    // The text is checked here as well, so that unreadable input doesn't clear the field without
    // setting a wave.
    if (IsAllowed() && ReadWaveNumber(text)) {
        SetNextWave(text);
        FinishWave();
    }
}

void TesterMenu::SkipToStage(int stage) {
    const Ref<PayloadStageController> stages = PayloadStageController::Instance();
    const Ref<CartController> cart = CartController::Instance();
    // A stage outside the road would leave the game running fast for good, waiting for a gate that never opens.
    if (!IsAllowed() || !stages || !cart || stage < 0 || stage > stages->MaxStageIndex()) {
        return;
    }
    // The stage before is started first and the wanted one after it: for stage 3, stage 2 and then
    // 3.
    stages->StartStage(stage - 1);
    stages->StartStage(stage);
    // Relies on the range check above, as the stage is used directly as an index.
    cart->TeleportCart(stages->PayloadStages()[stage].Gate());
}

void TesterMenu::SetImmortality() {
    if (IsAllowed()) {
        IsPlayerImmortal = !IsPlayerImmortal;
        ShowOn(togglePlayerImmortality, IsPlayerImmortal);
    }
}

void TesterMenu::SetGameSpeed() {
    if (IsAllowed()) {
        IsBoostGameSpeed = !IsBoostGameSpeed;
        ShowOn(toggleBoostGameSpeed, IsBoostGameSpeed);
        SetTimeScale(IsBoostGameSpeed ? TimeBoostValue : 1);
    }
}

void TesterMenu::SetAutoShoot() {
    if (IsAllowed()) {
        IsAutoShoot = !IsAutoShoot;
        ShowOn(toggleAutoShoot, IsAutoShoot);
    }
}

void TesterMenu::SetCooldown() {
    if (IsAllowed()) {
        IsCooldownReduction = !IsCooldownReduction;
        ShowOn(toggleCooldown, IsCooldownReduction);
    }
}

void TesterMenu::ToggleTestingGold() {
    if (!IsAllowed()) {
        return;
    }
    isTestingGold = !isTestingGold;
    ShowOn(toggleTestGold, isTestingGold);
    // Switching off gives every drop its default settings again. Switching on changes no drop yet;
    // that takes AddGoldToDropController.
    if (!isTestingGold) {
        for (const Ref<GoldDropController>& drop : Scenes::FindAll<GoldDropController>(Inactive::Include)) {
            drop->BringDefaultSettings();
        }
    }
    if (goldIncrementerGO) {
        goldIncrementerGO->SetActive(isTestingGold);
    }
}

void TesterMenu::AddGoldToDropController() {
    if (!IsAllowed() || !goldIncrementer) {
        return;
    }
    // This is the running total and not one step: two increments from 0 pass 200, and the total
    // may be negative.
    const int gold = goldIncrementer->GoldToIncrement();
    for (const Ref<GoldDropController>& drop : Scenes::FindAll<GoldDropController>(Inactive::Include)) {
        drop->AddGoldTester(gold);
    }
}

void TesterMenu::ShowSwitches() {
    ShowOn(togglePlayerImmortality, IsPlayerImmortal);
    ShowOn(toggleBoostGameSpeed, IsBoostGameSpeed);
    ShowOn(toggleTestGold, isTestingGold);
    ShowOn(toggleAutoShoot, IsAutoShoot);
    ShowOn(toggleCooldown, IsCooldownReduction);
    if (goldIncrementerGO) {
        goldIncrementer = goldIncrementerGO->Get<TesterGoldIncrementer>();
        goldIncrementerGO->SetActive(isTestingGold);
    }
}

void TesterMenu::SetTimeScale(float scale) {
    // Recorded even during a pause, so that Exchange sends the scale that was asked for and not
    // the stopped time.
    timeScale = scale;
    // The pause of an offline match holds time still; closing it brings the boost back.
    if (!SinglePlayerPauseController::IsPaused()) {
        Time::SetScale(scale);
    }
}

void TesterMenu::Awake() {
    instance = this;
    SinglePlayerPauseController::OnPauseClosed.Add(this, &TesterMenu::BoostGameSpeed);
}

void TesterMenu::Start() {
    // The copies must be made before any testing method runs, or reverting would bring back
    // changed data.
    CopyWavesData();
    CacheSpawnAreaChosers();
    // A gate set beforehand is kept; the scene's own is only looked up when there is none.
    if (!castleController) {
        castleController = GateController::Instance();
    }
    if (goldIncrementerGO) {
        goldIncrementer = goldIncrementerGO->Get<TesterGoldIncrementer>();
        goldIncrementerGO->SetActive(false);
    }
}

void TesterMenu::Destroyed() {
    SinglePlayerPauseController::OnPauseClosed.Remove(this, &TesterMenu::BoostGameSpeed);
    IsPlayerImmortal = false;
    // The waves and areas were changed in place, so they are put back before the copies go with
    // this menu.
    RevertToNormalWaves();
    // If another menu has taken the slot since, it stays registered.
    if (instance == this) {
        instance = nullptr;
    }
}

void TesterMenu::Exchange(Stream& stream) {
    stream.Value(IsPlayerImmortal, this, &TesterMenu::ReceiveImmortality);
    stream.Value(timeScale, [this](float scale) {
        if (IsAllowed()) {
            SetTimeScale(scale);
        }
    });
}

void TesterMenu::ReceiveImmortality(bool isImmortal) {
    if (IsAllowed()) {
        // The received value is assigned and not flipped, so getting the same one twice changes
        // nothing.
        IsPlayerImmortal = isImmortal;
        ShowOn(togglePlayerImmortality, isImmortal);
    }
}

void TesterMenu::CopyWavesData() {
    enemySpawners = Scenes::FindAll<RandomRouteSpawner>(Inactive::Include);
    wavesDataContainersCopy.clear();
    for (const Ref<RandomRouteSpawner>& spawner : enemySpawners) {
        // Copied by value, at the same index as its spawner, null or not being checked only later
        // when the copies are used.
        wavesDataContainersCopy.push_back(*spawner->wavesDataContainer);
    }
}

void TesterMenu::CacheSpawnAreaChosers() {
    enemySpawnDatas.clear();
    enemySpawnDatasCopy.clear();
    // Each chooser is passed twice: as the component whose reference tells whether it still
    // exists, and as the SpawnAreaChooser whose list is read. Every entry is stored by its index,
    // next to a copy at the same position.
    const auto cache = [this](Component& owner, SpawnAreaChooser& chooser) {
        for (std::size_t i = 0; i < chooser.enemySpawnDatas.size(); ++i) {
            enemySpawnDatas.push_back({owner, &chooser, i});
            enemySpawnDatasCopy.push_back(chooser.enemySpawnDatas[i]);
        }
    };
    for (const Ref<BossSpawnAreaChooser>& chooser : Scenes::FindAll<BossSpawnAreaChooser>(Inactive::Include)) {
        cache(*chooser, *chooser);
    }
    for (const Ref<EnemySpawnAreaChooser>& chooser : Scenes::FindAll<EnemySpawnAreaChooser>(Inactive::Include)) {
        cache(*chooser, *chooser);
    }
}

void TesterMenu::BoostGameSpeed() {
    // Runs when an offline pause closes; without the boost it leaves the time scale alone.
    if (IsAllowed() && IsBoostGameSpeed) {
        Time::SetScale(TimeBoostValue);
    }
}

void TesterMenu::ShowOn(const Ref<Toggle>& toggle, bool isOn) {
    // A switch that has no toggle in the scene still works, it just isn't shown.
    if (toggle) {
        toggle->SetIsOn(isOn);
    }
}

} // namespace Halvesk
