/*
 * Checks how the wave spawners pace, place and count their enemies, by stepping the game and
 * comparing what has appeared with a worked schedule. UseOnly cuts the controller down to one
 * spawner with one simple wave and records the X of each enemy in places, so the size of that list
 * counts spawns and its values name the areas used. Area lists and wave indices have to be set
 * before StartSpawningEnemies. The last fixture goes online first, to test the share for two
 * players and a change of master.
 */
#include "coop/waves/WavesController.h"
#include "enemies/Battlefield.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/CustomDifficulty.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnAreaChoosers.h"
#include "enemies/spawning/SpawnController.h"
#include "enemies/spawning/WeightedChoice.h"
#include "foundation/game/GameInfoCore.h"

namespace Halvesk {
namespace {

class SpawningTest : public Battlefield {
protected:
    // The values index SpawnController's EnemySpawners, so they must keep the order of that list.
    enum Spawner { Horde, Archers, Champions };

    using Battlefield::Battlefield;

    /// Leaves only that spawner, with one wave whose enemies come a second apart.
    RandomRouteSpawner& UseOnly(Spawner which, int amount) {
        // Taken before the next line shrinks the list to one entry, after which the index may no
        // longer fit.
        RandomRouteSpawner& spawner = *spawnController->EnemySpawners[which].As<RandomRouteSpawner>();
        spawnController->EnemySpawners = {spawner};
        // One entry serves later waves too, because a list that is too short repeats its last: the
        // queue test spawns three again for wave 1.
        spawner.wavesDataContainer->enemyWaveData = {{amount, {{EnemyPoolType::Orc2Hit, 1}}, 1, 1}};
        spawner.OnEnemySpawned.Add(this, [this](Ref<SceneObject> enemy) { places.push_back(enemy->Position().x); });
        return spawner;
    }

    /// One area at each of these X, with a road of its own.
    static EnemySpawnData AreasAt(std::initializer_list<float> xs) {
        EnemySpawnData areas;
        for (const float x : xs) {
            auto& start = NewObject("Start", {x, 0, 0}).Add<RoutePoint>();
            // The road runs along Z only, so an enemy's X tells which area it came from.
            start.allNextRoutePoints = {NewObject("End", {x, 0, 500}).Add<RoutePoint>()};
            areas.spawnAreaWithProbabilities.push_back({.originRoutePoint = start});
        }
        return areas;
    }

    std::vector<float> places;
};

TEST_F(SpawningTest, TheFirstEnemyComesAtOnceAndPausingOrResumingNeverAddsAny) {
    UseOnly(Horde, 10);
    spawnController->StartSpawningEnemies();
    EXPECT_EQ(Logged("##### Number of Orcs to spawn: 6"), 1);
    EXPECT_EQ(places.size(), 1U);
    Step(1.5f);
    spawnController->PauseSpawningEnemies();
    Step(3);
    // Enemies came at 0 s and 1 s; the three paused seconds add none.
    EXPECT_EQ(places.size(), 2U);
    EXPECT_FALSE(spawnController->IsSpawningDone());

    spawnController->ResumeSpawningEnemies();
    spawnController->ResumeSpawningEnemies();
    Step(1.5f);
    // After two resumes three more have come within 1.5 s, yet the total still stops at 6.
    EXPECT_EQ(places.size(), 5U);
    Step(4);
    EXPECT_EQ(places.size(), 6U);
    EXPECT_TRUE(spawnController->IsSpawningDone());
}

TEST_F(SpawningTest, PastTheDesignedWavesEachIsLongerAndDenserUpToTheLimits) {
    auto& difficulty = NewObject().Add<CustomDifficulty>();
    difficulty.TryIncreaseDifficulty(3, 5, 60);
    EXPECT_EQ(difficulty.AdditionalEnemies(), 1);
    EXPECT_FLOAT_EQ(difficulty.MaxDelayModifier(), 0.1f);
    for (int wave = 0; wave < 60; ++wave) {
        difficulty.TryIncreaseDifficulty(3, 5, 60);
    }
    // After 61 calls the first step's rate would give 61 enemies and a modifier of 6.1; the limits
    // hold them at 40 and 4.
    EXPECT_EQ(difficulty.AdditionalEnemies(), 40);
    EXPECT_FLOAT_EQ(difficulty.MinDelayModifier(), 2);
    EXPECT_FLOAT_EQ(difficulty.MaxDelayModifier(), 4);

    GameInfoCore::HeadsetQualityType = HeadsetQualityType::LowQuality;
    EXPECT_EQ(difficulty.EnemyCount(0), 11);
}

TEST_F(SpawningTest, EveryDesignedWaveAndTheOnesBeyondCanBeSpawnedToTheEnd) {
    const int designed = static_cast<int>(spawnController->wavesDataContainer->enemyWaveData.size());
    ASSERT_GE(designed, 30);
    // The static event hears enemies from all spawners, so here only the size of places matters.
    EnemyInfo::OnEnableEvent.Add(this, [this](Ref<EnemyInfo> enemy) {
        places.push_back(0);
        // Put off by a call of zero delay, so that the enemy isn't destroyed inside its own enable
        // event.
        enemy->CallAfter(0, [enemy] { Network::Destroy(enemy->Object()); });
    });
    Time::SetScale(20);
    for (int wave = 0; wave < designed + 2; ++wave) {
        waves->SetActiveWaveIndex(wave);
        places.clear();
        spawnController->StartSpawningEnemies();
        for (int frame = 0; frame < 600 && !spawnController->IsSpawningDone(); ++frame) {
            StepFrames();
        }
        WavesController::OnWaveEnded(wave);
        ASSERT_TRUE(spawnController->IsSpawningDone()) << wave;
        // Integer division sets the least number: 3 for wave 0, 17 for wave 29.
        EXPECT_GE(std::ssize(places), 3 + wave / 2) << wave;
    }
    EXPECT_EQ(Logged("No more spawn areas"), 0);
}

TEST_F(SpawningTest, AShortListOfWavesRepeatsItsLast) {
    const RandomRouteSpawner& spawner = UseOnly(Champions, 0);
    spawner.wavesDataContainer->enemyWaveData = {{.enemiesAmount = 1}, {.enemiesAmount = 2}};
    waves->SetActiveWaveIndex(20);
    EXPECT_EQ(spawner.BaseAmountOfEnemiesToSpawn(), 2);
}

TEST_F(SpawningTest, WeightsAreChances) {
    const std::vector<EnemyTypeWithProbability> types{
        {EnemyPoolType::Wolf, 0}, {EnemyPoolType::Troll, 1}, {EnemyPoolType::Dragon, 3}};
    std::array<int, 3> draws{};
    for (int draw = 0; draw < 1000; ++draw) {
        // Subtracting pointers gives the index, which works only while ChooseByWeight returns a
        // reference into types and not to a copy.
        ++draws.at(static_cast<std::size_t>(&ChooseByWeight(types) - types.data()));
    }
    EXPECT_EQ(draws[0], 0);
    // The weights add up to 4, so Dragon expects 3/4 of 1000 draws. The margin of 50 is over three
    // and a half standard deviations of about 13.7.
    EXPECT_NEAR(draws[2], 750, 50);
}

TEST_F(SpawningTest, AQueueUsesItsLastAreasInOrderAndAnEmptyOneStillEndsTheWave) {
    RandomRouteSpawner& spawner = UseOnly(Archers, 3);
    spawner.spawnAreaChooser->EnemySpawnDatas() = {AreasAt({10, 20, 30, 40, 50}), {}};
    spawnController->StartSpawningEnemies();
    Step(2.5f);
    // Three enemies take the last three of five areas; asked once more, the chooser stays on the
    // last, 50.
    EXPECT_THAT(places, testing::ElementsAre(30, 40, 50));
    EXPECT_EQ(spawner.spawnAreaChooser->ChooseSpawnArea()->Object().Position().x, 50);

    WavesController::OnWaveEnded(0);
    waves->SetActiveWaveIndex(1);
    spawnController->StartSpawningEnemies();
    Step(2.5f);
    // Logged once for each of the three enemies that found no area, and each still counts towards
    // ending the wave.
    EXPECT_EQ(Logged("No more spawn areas"), 3);
    EXPECT_EQ(places.size(), 3U);
    EXPECT_TRUE(spawnController->IsSpawningDone());
}

TEST_F(SpawningTest, BossesWaitForAnAreaThatHasRested) {
    UseOnly(Champions, 3).spawnAreaChooser->EnemySpawnDatas() = {AreasAt({10, 20})};
    spawnController->StartSpawningEnemies();
    Step(30);
    // Two areas serve two of the three champions; the third comes only between 30 s and 31.2 s
    // after the start.
    EXPECT_THAT(places, testing::UnorderedElementsAre(10, 20));
    Step(1.2f);
    EXPECT_EQ(places.size(), 3U);
}

class SharedSpawningTest : public SpawningTest {
protected:
    SharedSpawningTest() : SpawningTest(Room::EnteredLater) {}
};

TEST_F(SharedSpawningTest, TwoPlayersMeetSevenOfTenAndAFormerMasterSpawnsNoMore) {
    EnterOnline();
    WireClient other = OtherPlayer();
    Settle();
    const RandomRouteSpawner& spawner = UseOnly(Horde, 10);
    spawnController->StartSpawningEnemies();
    // Ten become seven for two players, where one player gets six, and the first has already come.
    EXPECT_EQ(spawner.EnemiesToSpawnLeft(), 6);

    Network::SetMaster(Network::FindPlayer(2));
    Step(3);
    EXPECT_EQ(spawner.EnemiesToSpawnLeft(), 6);
    EXPECT_FALSE(spawnController->IsSpawningDone());
}

} // namespace
} // namespace Halvesk
