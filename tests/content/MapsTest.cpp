/*
 * Checks the wave maps in two independent groups. WaveMapTest puts a world's scenery into a scene
 * at low detail and probes it with rays, mostly from an archer's eye on a platform, comparing what
 * they hit with the layout of roads, platforms and gate. WaveMapEntryTest loads no scenery; it
 * reads the catalogue entry, the texts, the leaderboard rows and the wave file. Each group has its
 * own list of maps at its INSTANTIATE_TEST_SUITE_P, and a map is tested by a group only if it is
 * in that list.
 */
#include "content/Builds.h"
#include "content/MapEntryChecks.h"
#include "content/scenes/maps/MapScenes.h"
#include "content/scenes/maps/Worlds.h"
#include "content/scenes/world/Water.h"
#include "content/windows/match/LeaderboardsWindow.h"
#include "environment/rendering/TerrainTextureController.h"
#include "environment/water/WaterInfo.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/storage/Data.h"
#include "platform/system/Strings.h"
#include "progression/leaderboards/LeaderboardNameGetter.h"
#include "support/SceneTest.h"

#include <set>

namespace Halvesk {
namespace {

// Height of the eye above a platform's floor; the sight checks start their rays here.
constexpr Vector3 EyeOffset{0, 3.4f, 0};
// Height at which bodies are looked for, both on the roads and on other platforms.
constexpr Vector3 ChestOffset{0, 2.4f, 0};

struct WaveMap {
    const char* name;
    const World& (*world)();
    WaterSize water;
};

/// What every wave map must get right, checked against the colliders of its lowest tier.
class WaveMapTest : public SceneTest, public testing::WithParamInterface<WaveMap> {
protected:
    WaveMapTest() {
        // The parameter is read when the scene is built, so one registration serves whichever map
        // the test runs for.
        Scenes::Register("Map", [](Scene& scene) { GetParam().world().scenery.AddTo(scene, SceneryDetail::Low); });
        Scenes::Load("Map");
        StepFrames();
    }

    // True if the ray meets nothing on the way. Its length ends at the target, so a wall behind
    // the target does not count, while a collider that reaches over the target does.
    static bool IsClear(const Vector3& from, const Vector3& to) {
        return !Physics::Raycast(from, to - from, Distance(from, to));
    }

    // Finds the roads that go on from a point. Points are compared exactly, so roads that join
    // must share the very same coordinates. The pointers refer to the layout's own roads. Each
    // road needs at least one point.
    std::vector<const RoadLayout*> RoadsFrom(const Vector3& point) const {
        std::vector<const RoadLayout*> onward;
        for (const RoadLayout& road : layout.roads) {
            if (road.points.front() == point) {
                onward.push_back(&road);
            }
        }
        return onward;
    }

    // A road is an entrance if no road ends where it starts. With roads A to B, B to C and B to D,
    // only the first is an entrance, and B, from which two roads go on, is a fork.
    bool IsEntrance(const RoadLayout& road) const {
        return std::ranges::none_of(
            layout.roads, [&](const RoadLayout& other) { return other.points.back() == road.points.front(); });
    }

    const WaveMapLayout& layout = GetParam().world().layout;
};

std::string Where(const Vector3& point) {
    return testing::PrintToString(point);
}

TEST_P(WaveMapTest, RoadsLieOnTheGroundWithNothingInTheWay) {
    for (const RoadLayout& road : layout.roads) {
        // Starts at 1 because each step looks at the segment between a point and the one before
        // it.
        for (std::size_t i = 1; i < road.points.size(); ++i) {
            const Vector3 from = road.points[i - 1];
            const Vector3 to = road.points[i];
            for (const float side : {-2.5f, 0.0f, 2.5f}) {
                // The cross product with the up axis is level and square to the segment, so the
                // three lines cover a width of 5 whichever way the road runs.
                const Vector3 aside = Normalized(Cross(Axis::Up, to - from)) * side;
                // The start is probed slightly inside the segment, and its middle too; the end is
                // left to the start of the next segment.
                for (const float share : {0.02f, 0.5f}) {
                    const Vector3 foot = Lerp(from, to, share) + aside;
                    // Starting 5 above the road finds ground that lies higher than the layout says
                    // as well as lower.
                    const std::optional<RayHit> ground = Physics::Raycast(foot + Axis::Up * 5, Axis::Down);
                    ASSERT_TRUE(ground) << Where(foot);
                    EXPECT_NEAR(ground->point.y, foot.y, 0.35f) << Where(foot);
                }
                // Ground probes would miss a thin obstacle between them, so the whole segment is
                // also swept at chest height.
                EXPECT_TRUE(IsClear(from + aside + ChestOffset, to + aside + ChestOffset)) << Where(from);
            }
        }
    }
}

TEST_P(WaveMapTest, RoadsStartOutOfSightForkAndEndBehindTheGate) {
    int entrances = 0;
    int forks = 0;
    for (const RoadLayout& road : layout.roads) {
        const std::size_t onward = RoadsFrom(road.points.back()).size();
        // Counted for each road that arrives, not for each place: two roads ending at the same
        // fork add two.
        forks += onward > 1 ? 1 : 0;
        // A road from which none goes on must end within 4 of the spot 12 behind the gate, in the
        // gate's own space, so a turned gate moves the spot with it.
        if (onward == 0) {
            EXPECT_THAT(road.points.back(), IsNear(layout.gate.TransformPoint({0, 0, -12}), 4));
        }
        if (IsEntrance(road)) {
            ++entrances;
            for (const PlatformLayout& platform : layout.platforms) {
                // The line ends 4.5 above the start of the road, so whatever hides the entrance
                // has to hide the space over it as well. A single platform that sees it is enough
                // to fail.
                EXPECT_FALSE(IsClear(platform.floor.position + EyeOffset, road.points.front() + Axis::Up * 4.5f))
                    << Where(road.points.front()) << " is seen from " << Where(platform.floor.position);
            }
        }
    }
    EXPECT_GE(entrances, 2);
    EXPECT_GE(forks, 2);
}

TEST_P(WaveMapTest, ItsGroundTellsWhereTheRoadsRun) {
    const Ref<TerrainTextureController> ground = Scenes::Find<TerrainTextureController>();
    ASSERT_TRUE(ground);
    const auto weight = [&](const Vector3& point, GroundPaint paint) {
        return ground->GetTerrainTextureWeight(point, static_cast<int>(paint));
    };
    int points = 0;
    int onRoad = 0;
    for (const RoadLayout& road : layout.roads) {
        for (const Vector3& point : road.points) {
            const Vector3 offset = point - ground->terrainPosition;
            // Points outside the terrain have no paint to read and are left out of both counts.
            if (offset.x > 0 && offset.z > 0 && offset.x < ground->terrainSize.x && offset.z < ground->terrainSize.z) {
                ++points;
                // Counts only a weight of exactly 1; a point where road blends with another paint
                // does not add to it.
                onRoad += weight(point, GroundPaint::Road) == 1;
            }
        }
    }
    // Ensures that the share below is taken of a fair number of points.
    ASSERT_GT(points, 10);
    // Bridges, fords and the gate's threshold read otherwise.
    EXPECT_GT(onRoad, points * 7 / 10) << onRoad << " of " << points;
    // Off the roads, grass or rock.
    const Vector3 beside = layout.platforms.front().floor.position;
    EXPECT_EQ(weight(beside, GroundPaint::Road) + weight(beside, GroundPaint::Grass) +
                  weight(beside, GroundPaint::Rock) + weight(beside, GroundPaint::Shore) +
                  weight(beside, GroundPaint::Snow),
              1)
        << "one paint at a time";
}

TEST_P(WaveMapTest, PlatformsHaveFloorsAndCommandTheRoads) {
    ASSERT_GE(layout.platforms.size(), 6u);
    for (const PlatformLayout& platform : layout.platforms) {
        const Vector3 eye = platform.floor.position + EyeOffset;
        SCOPED_TRACE(Where(eye));
        // Falls from the eye, so the first thing met must be the platform's own floor and not
        // something standing on it.
        const std::optional<RayHit> floor = Physics::Raycast(eye, Axis::Down);
        ASSERT_TRUE(floor);
        EXPECT_THAT(floor->point, IsNear(platform.floor.position, 0.1f));
        EXPECT_TRUE(HasTag(floor->collider->Object(), TagType::Wood));

        int inRange = 0;
        int inSight = 0;
        for (const RoadLayout& road : layout.roads) {
            for (const Vector3& point : road.points) {
                // Only road points nearer than 60 count, as seen from the eye.
                if (Distance(eye, point) < 60) {
                    ++inRange;
                    inSight += IsClear(eye, point + ChestOffset) ? 1 : 0;
                }
            }
        }
        // Strictly more than 70 percent: with 20 points in range 14 fail and 15 pass. With none in
        // range 0 > 0 fails too, so each platform must have some road within reach.
        EXPECT_GT(inSight, inRange * 0.7);

        const auto isInSight = [&](const PlatformLayout& other) {
            return IsClear(eye, other.floor.position + ChestOffset);
        };
        EXPECT_TRUE(isInSight(layout.platforms.front()));
        // The count takes in the platform itself, whose own chest height lies just 1 below its
        // eye. At most one platform may be hidden, and by the check before it that is never the
        // first.
        EXPECT_GE(std::ranges::count_if(layout.platforms, isInSight), std::ssize(layout.platforms) - 1);
        EXPECT_TRUE(IsClear(eye, layout.gateDisplay.position));
    }
    // The scoreboards have to be visible from the first platform only.
    for (const Pose& board : layout.scoreboards) {
        EXPECT_TRUE(IsClear(layout.platforms.front().floor.position + EyeOffset, board.position));
    }
}

// Shooting through a platform's marker teleports the archer.
TEST_P(WaveMapTest, NoMarkerStandsBetweenAPlatformAndTheRoads) {
    // All markers are placed before the first shot, since any of them may stand in the way of any
    // platform.
    for (const PlatformLayout& platform : layout.platforms) {
        NewObject("Marker", platform.floor.position + ChestOffset)
            .Add<Collider>(CapsuleShape{.radius = 1.5f, .height = 6});
    }
    for (const PlatformLayout& platform : layout.platforms) {
        // The eye lies within the marker of its own platform, 1 above the centre of a capsule of
        // radius 1.5. The test therefore relies on a ray not reporting the collider it starts in;
        // otherwise every point would count as covered.
        const Vector3 eye = platform.floor.position + EyeOffset;
        std::vector<Vector3> covered;
        for (const RoadLayout& road : layout.roads) {
            std::ranges::copy_if(road.points, std::back_inserter(covered), [&](const Vector3& point) {
                // Aims 4 above the road point, higher than the chest height used for plain sight.
                const Vector3 shot = point + Axis::Up * 4 - eye;
                const std::optional<RayHit> hit = Physics::Raycast(eye, shot, Length(shot));
                // Only the first thing hit matters: a point hidden by scenery in front of a marker
                // is not held against the marker.
                return hit && hit->collider->Object().name == "Marker";
            });
        }
        // Among so many towers, one may cover a few steps of some 200, but not for a player who has just arrived.
        const std::size_t tolerated = &platform == &layout.platforms.front() ? 0 : 5;
        EXPECT_LE(covered.size(), tolerated) << testing::PrintToString(covered) << " from " << Where(eye);
    }
}

TEST_P(WaveMapTest, ItsWaterIsAVolumeTaggedWaterThatSaysHowBigASplashItMakes) {
    const std::vector<Ref<WaterInfo>> waters = Scenes::FindAll<WaterInfo>();
    // Exactly one, so the checks below can take the first as the map's water.
    ASSERT_EQ(waters.size(), 1U);
    const SceneObject& water = waters.front()->Object();
    EXPECT_EQ(waters.front()->WaterSize, GetParam().water);
    EXPECT_TRUE(HasTag(water, TagType::Water));
    EXPECT_EQ(water.Layer(), static_cast<int>(LayerType::water));
    const Ref<Collider> volume = water.Get<Collider>();
    ASSERT_TRUE(volume);
    EXPECT_TRUE(volume->IsTrigger()) << "Arrows and bodies pass into it";
    // What falls in meets it at the surface, and nothing falling fast passes it between two steps.
    const Bounds surface = water.Get<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(volume->WorldBounds().max.y, surface.max.y, 0.01f);
    // The bottom must lie at least the full depth under the surface, give or take 0.01. With the
    // surface at 2 and a depth of 3 it may be no higher than -0.99.
    EXPECT_LE(volume->WorldBounds().min.y, surface.max.y - WaterVolumeDepth + 0.01f);
    // The volume may be wider than the visible surface but not narrower, or things could fall
    // through the water's edge unnoticed.
    EXPECT_GE(volume->WorldBounds().Size().x, surface.Size().x - 0.01f);
    EXPECT_GE(volume->WorldBounds().Size().z, surface.Size().z - 0.01f);
}

TEST_P(WaveMapTest, PlatformsStandAtSeveralHeights) {
    std::vector<float> heights;
    for (const PlatformLayout& platform : layout.platforms) {
        // Starts 3.4 below the floor, so that the ray passes the platform's own planks and finds
        // what it stands on. The height is still taken from the floor: floor at 20 and ground at 8
        // give 12.
        const std::optional<RayHit> ground = Physics::Raycast(platform.floor.position - EyeOffset, Axis::Down);
        ASSERT_TRUE(ground) << Where(platform.floor.position);
        heights.push_back(platform.floor.position.y - ground->point.y);
    }
    std::ranges::sort(heights);
    // Compares the tallest platform with the lowest, which after sorting are the last and the
    // first.
    EXPECT_GT(heights.back() - heights.front(), 5) << testing::PrintToString(heights);
}

// An archer who has just arrived looks out over the roads, not at a wall or a tree in front of his nose.
TEST_P(WaveMapTest, NoPlatformFacesAWall) {
    for (const PlatformLayout& platform : layout.platforms) {
        const Vector3 eye = platform.floor.position + EyeOffset;
        for (const float yaw : {-20.0f, 0.0f, 20.0f}) {
            // The tilt of 12 degrees and the yaw are applied before the platform's rotation, so
            // both are relative to the way the platform faces.
            const Vector3 ahead = platform.floor.rotation * Euler(12, yaw, 0) * Axis::Forward;
            // Nothing may stand within 18 of the eye in any of the three directions.
            EXPECT_TRUE(IsClear(eye, eye + ahead * 18)) << Where(eye) << " turned " << yaw;
        }
    }
}

// The water size of each row is what the map's WaterInfo must report.
INSTANTIATE_TEST_SUITE_P(Maps, WaveMapTest,
                         testing::Values(WaveMap{"ElvenTown", ElvenTownWorld, WaterSize::Small},
                                         WaveMap{"HumanCastle", HumanCastleWorld, WaterSize::Big},
                                         WaveMap{"TheLastStronghold", TheLastStrongholdWorld, WaterSize::Big},
                                         WaveMap{"Bay", BayWorld, WaterSize::Big},
                                         WaveMap{"HumanVillage", HumanVillageWorld, WaterSize::Small},
                                         WaveMap{"AncientTemple", AncientTempleWorld, WaterSize::Small},
                                         WaveMap{"WinterMountains", WinterMountainsWorld, WaterSize::Small},
                                         WaveMap{"Castle", CastleWorld, WaterSize::Big},
                                         WaveMap{"DarkVillage", DarkVillageWorld, WaterSize::Small},
                                         WaveMap{"Town", TownWorld, WaterSize::Small}),
                         [](const auto& info) { return info.param.name; });

/// A wave map's entry in the catalogue, its scenes, and the designed waves of its own mix of enemies.
struct WaveMapEntry {
    MapNames level;
    const World& (*world)();
    /// Those of the low, the high mobile and the PC tier.
    std::array<MapNames, 3> environments;
    // Path of the wave file as Data::Load takes it.
    const char* waves;
    /// What sets the map apart, and comes in its first five waves.
    std::vector<std::string> signature;
};

// Loads no scene of its own; the catalogue test gets its build and scene registration from
// CheckCatalogueEntry.
class WaveMapEntryTest : public SceneTest, public testing::WithParamInterface<WaveMapEntry> {};

TEST_P(WaveMapEntryTest, IsInTheCatalogueWithItsScenesAndTexts) {
    const Map* map = CheckCatalogueEntry(GetParam().level, GameType::Waves, GetParam().environments);
    // A missing map has already been reported by the helper; this stops the test before the
    // pointer is used.
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->IsSkippingWaves);
    // Its own words for its health and its fall, not the defaults.
    const MapRealtedTranslations defaults;
    const MapRealtedTranslations& texts = map->MapRealtedTranslations;
    // The first pair names its type, which gives the list its element type and lets the bare
    // braces after it convert.
    for (const auto& [text, standard] : {std::pair{texts.lbMapHealthEn, defaults.lbMapHealthEn},
                                         {texts.lbMapHealthKr, defaults.lbMapHealthKr},
                                         {texts.lbMapHealthZn, defaults.lbMapHealthZn},
                                         {texts.lbMapHasFallenEn, defaults.lbMapHasFallenEn},
                                         {texts.lbMapHasFallenKr, defaults.lbMapHasFallenKr},
                                         {texts.lbMapHasFallenZn, defaults.lbMapHasFallenZn}}) {
        EXPECT_NE(text, standard);
        // Needed besides the comparison, because an empty text would also differ from a default
        // that has words.
        EXPECT_FALSE(text.empty());
    }
    // A single player's result goes to a board of its own for either mode; without one it would wait for ever.
    SceneObject& services = NewObject("Services");
    AddLeaderboardsWindow(NewObject("Menu"), services);
    // Inactive objects are searched too, so the result does not depend on whether the window's
    // objects are switched on.
    const Ref<LeaderboardNameGetter> boards = services.GetInChildren<LeaderboardNameGetter>(Inactive::Include);
    ASSERT_TRUE(boards);
    for (const auto mode :
         {GameInfoCore::SingleplayerGameType::WithSpells, GameInfoCore::SingleplayerGameType::WithoutSpells}) {
        // One row must match the map and the mode and also name a board; a row with an empty name
        // does not count.
        EXPECT_TRUE(std::ranges::any_of(boards->leaderboardNameDatas, [&](const LeaderboardNameData& row) {
            return row.mapName == GetParam().level && row.gameType == mode && !row.leaderboardName.empty();
        })) << static_cast<int>(mode);
    }
}

TEST_P(WaveMapEntryTest, ItsWavesBringItsOwnEnemiesEarlyAndEveryKindBackFromTheThirtieth) {
    const Data file = Data::Load(GetParam().waves);
    std::set<std::string> kinds;
    std::set<std::string> early;
    std::set<std::string> late;
    bool grows = false;
    for (const Data& spawner : file["spawners"].Items()) {
        // One growing spawner is enough for the whole file.
        grows |= spawner["difficulty"].String() == "Growing";
        // A map without the ways of a kind that flies would never see it.
        if (spawner.Has("routes")) {
            // The value "Dragon" calls for the layout's dragon ways; any other value calls for its
            // air routes. Spawners without the field are not checked.
            const bool isDragon = spawner["routes"].String() == "Dragon";
            EXPECT_TRUE(isDragon ? GetParam().world().layout.dragons.has_value()
                                 : !GetParam().world().layout.airRoutes.empty())
                << spawner["name"].String();
        }
        const std::vector<Data> waves = spawner["waves"].Items();
        // The thirtieth wave has index 29, so a shorter list could bring nothing back from there
        // on.
        ASSERT_GE(waves.size(), 30U) << spawner["name"].String();
        for (std::size_t wave = 0; wave < waves.size(); ++wave) {
            for (const auto& [kind, weight] : waves[wave]["enemyTypes"].Fields()) {
                // A wave may list kinds and still send nobody. Such kinds go into the full set,
                // but count neither as early nor as late.
                const bool comes = waves[wave]["enemiesAmount"].Int() > 0;
                kinds.insert(kind);
                if (comes && wave < 5) {
                    early.insert(kind);
                }
                if (comes && wave >= 29) {
                    late.insert(kind);
                }
            }
        }
    }
    EXPECT_TRUE(grows) << "a spawner grows the waves past the designed ones";
    // The late kinds are always part of the full set, so a difference means that some kind never
    // comes from the thirtieth wave on. All spawners are taken together: a kind may come early
    // from one and late from another.
    EXPECT_EQ(late, kinds);
    for (const std::string& kind : GetParam().signature) {
        EXPECT_TRUE(early.contains(kind)) << kind;
    }
}

// Castle, DarkVillage and Town name the same mobile scene twice, as their two mobile tiers share
// it. The signatures must be spelled exactly like the keys under "enemyTypes" in the wave files.
INSTANTIATE_TEST_SUITE_P(
    Maps, WaveMapEntryTest,
    testing::Values(
        WaveMapEntry{MapNames::TheLastStronghold,
                     TheLastStrongholdWorld,
                     {MapNames::TheLastStrongholdEnvironmentMobile, MapNames::TheLastStrongholdEnvironmentQuest2,
                      MapNames::TheLastStrongholdEnvironmentPC},
                     "waves/TheLastStronghold.json",
                     {"Dragon", "OrcKamikaze"}},
        WaveMapEntry{MapNames::HumanVillage,
                     HumanVillageWorld,
                     {MapNames::HumanVillageEnvironmentMobile, MapNames::HumanVillageEnvironmentQ2,
                      MapNames::HumanVillageEnvironmentPC},
                     "waves/HumanVillage.json",
                     {"Wolf", "OrcKamikaze"}},
        WaveMapEntry{MapNames::AncientTemple,
                     AncientTempleWorld,
                     {MapNames::AncientTempleEnvironmentMobile, MapNames::AncientTempleEnvironmentQ2,
                      MapNames::AncientTempleEnvironmentPC},
                     "waves/AncientTemple.json",
                     {"SkeletonWarrior_Regular", "SkeletonSorcerer_Regular"}},
        WaveMapEntry{MapNames::WinterMountains,
                     WinterMountainsWorld,
                     {MapNames::WinterMountains_Mobile, MapNames::WinterMountains_Quest2, MapNames::WinterMountains_PC},
                     "waves/WinterMountains.json",
                     {"Wolf", "Troll"}},
        WaveMapEntry{
            MapNames::Castle,
            CastleWorld,
            {MapNames::CastleEnvironmentMobile, MapNames::CastleEnvironmentMobile, MapNames::CastleEnvironmentPC},
            "waves/Castle.json",
            {"Troll", "Wyvern", "OrcKamikaze"}},
        WaveMapEntry{MapNames::DarkVillage,
                     DarkVillageWorld,
                     {MapNames::DarkVillage_Mobile, MapNames::DarkVillage_Mobile, MapNames::DarkVillage_PC},
                     "waves/DarkVillage.json",
                     {"SkeletonWarrior_Regular", "BatDemon_Regular", "Wolf", "UndeadDragon_Tier1"}},
        WaveMapEntry{MapNames::Town,
                     TownWorld,
                     {MapNames::TownEnvironmentMobile, MapNames::TownEnvironmentMobile, MapNames::TownEnvironmentPC},
                     "waves/Town.json",
                     {"Wolf", "OrcKamikaze"}}),
    [](const auto& info) { return ToText(info.param.level); });

} // namespace
} // namespace Halvesk
