/*
 * Checks the layout of each deathmatch map by casting rays against the colliders of its low-detail
 * scenery. The fixture loads that scenery into a scene of its own before every test, then the
 * tests judge the respawn platforms: their spacing and heights, their view of each other, and
 * whether their markers can be hit. Material tags, the waiting area and the catalogue entry are
 * covered as well. Each map is a parameter, so a new one gets all these checks by adding a case at
 * the end.
 */
#include "content/Builds.h"
#include "content/MapEntryChecks.h"
#include "content/scenes/maps/MapScenes.h"
#include "content/scenes/maps/Worlds.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/system/Strings.h"
#include "support/SceneTest.h"

#include <numeric>

namespace Halvesk {
namespace {

constexpr Vector3 ArcherEye{0, 3.4f, 0};
constexpr Vector3 ArcherChest{0, 2.4f, 0};
/// Where a platform's marker is hit.
constexpr Vector3 MarkerOffset{0, 3.2f, 0};
/// Farther than this, a duel is a waste of arrows.
constexpr float BowRange = 70;
/// Closer than this, a rival is beside you.
constexpr float Beside = 20;

struct DeathMatchMapCase {
    const char* name;
    // A function and not an object, so the world is fetched when a test runs. The fixture keeps
    // references into the result, which therefore has to outlive the test.
    const DeathMatchWorld& (*world)();
    MapNames level;
    /// Of the low, the high mobile and the PC tier.
    std::array<MapNames, 3> environments;
};

std::string Spot(const Vector3& point) {
    return testing::PrintToString(point);
}

/// What every deathmatch map must get right, checked against the colliders of its lowest tier.
class DeathMatchMapTest : public SceneTest, public testing::WithParamInterface<DeathMatchMapCase> {
protected:
    // The scene is loaded and stepped here, so the colliders stand before a test casts its first
    // ray.
    DeathMatchMapTest() {
        Scenes::Register("Map", [](Scene& scene) { GetParam().world().scenery.AddTo(scene, SceneryDetail::Low); });
        Scenes::Load("Map");
        StepFrames();
    }

    // Any collider in between blocks the view. The ray ends at the target point, so what lies
    // behind it does not matter.
    static bool IsClear(const Vector3& from, const Vector3& to) {
        return !Physics::Raycast(from, to - from, Distance(from, to));
    }

    static Vector3 Eye(const PlatformLayout& platform) { return platform.floor.position + ArcherEye; }

    // Looks from eye height, 3.4, to chest height, 2.4. Because the ends differ, one platform may
    // see another without being seen by it.
    bool Sees(std::size_t from, std::size_t to) const {
        return IsClear(Eye(platforms[from]), platforms[to].floor.position + ArcherChest);
    }

    const DeathMatchMapLayout& layout = GetParam().world().layout;
    // Initialized from layout, so it has to stay declared after it.
    const std::vector<PlatformLayout>& platforms = layout.respawnPlatforms;
};

TEST_P(DeathMatchMapTest, IsInTheCatalogueWithItsScenes) {
    CheckCatalogueEntry(GetParam().level, GameType::Deathmatch, GetParam().environments);
}

TEST_P(DeathMatchMapTest, PlatformsStandApartOnSeveralHeightsWithOpenFloors) {
    ASSERT_GE(platforms.size(), 10u);
    std::vector<float> heights;
    for (const PlatformLayout& platform : platforms) {
        const Vector3 eye = Eye(platform);
        SCOPED_TRACE(Spot(eye));
        heights.push_back(platform.floor.position.y);
        // The first thing below the eye must be the floor itself, within 0.1 of its stated
        // position; anything lying on the platform would be hit sooner.
        const std::optional<RayHit> floor = Physics::Raycast(eye, Axis::Down);
        ASSERT_TRUE(floor);
        EXPECT_THAT(floor->point, IsNear(platform.floor.position, 0.1f));
        EXPECT_TRUE(HasTag(floor->collider->Object(), TagType::Wood));
        // Nothing close in front: neither a wall to face, nor cover that catches one's own arrows. Looking down, the
        // ground may rise sooner.
        struct Look {
            float downward;
            float reach;
        };
        // Nine headings from 60 degrees left to 60 right, relative to the way the platform faces.
        // With three tilts each, that makes 27 rays a platform.
        for (float yaw = -60; yaw <= 60; yaw += 15) {
            for (const Look look : {Look{8, 8}, {0, 12}, {-15, 12}}) {
                const Vector3 shot = platform.floor.rotation * Euler(look.downward, yaw, 0) * Axis::Forward;
                const std::optional<RayHit> hit = Physics::Raycast(eye, shot, look.reach);
                // The message reads the hit, which is sound because GoogleTest evaluates it only
                // on failure, when there is one.
                EXPECT_FALSE(hit) << "at " << yaw << " degrees aside and " << look.downward << " down, "
                                  << hit->collider->Object().name << " at " << Spot(hit->point);
            }
        }
    }
    // Sorted, so that each height is compared with the next lower one. A gap above 2.5 opens a new
    // level: 0, 1, 4, 8 has gaps of 1, 3 and 4 and gives three levels, while 0, 2, 4, 6 stays one.
    std::ranges::sort(heights);
    int levels = 1;
    for (std::size_t i = 1; i < heights.size(); ++i) {
        levels += heights[i] - heights[i - 1] > 2.5f ? 1 : 0;
    }
    EXPECT_GE(levels, 3) << testing::PrintToString(heights);
}

// The master sends a player to one of the three free platforms that lie farthest from the others, in sum.
TEST_P(DeathMatchMapTest, NoChoiceOfTheMasterPutsAPlayerBesideARival) {
    const std::size_t count = platforms.size();
    std::vector<std::size_t> rivals;
    // Repeats the master's choice for the current rivals. The largest sum does not rule out a near
    // rival: distances of 10 and 100 add up to 110 and beat 50 and 50. That is why each of the
    // three best is measured against every rival.
    const auto check = [&] {
        std::vector<std::pair<float, std::size_t>> free;
        for (std::size_t candidate = 0; candidate < count; ++candidate) {
            if (std::ranges::find(rivals, candidate) == rivals.end()) {
                const float sum =
                    std::accumulate(rivals.begin(), rivals.end(), 0.0f, [&](float total, std::size_t rival) {
                        return total + Distance(platforms[candidate].floor.position, platforms[rival].floor.position);
                    });
                free.emplace_back(sum, candidate);
            }
        }
        std::ranges::sort(free, std::greater{});
        // Needs three free platforms. With at most three rivals, six platforms are enough, and the
        // maps are required to have ten.
        for (std::size_t choice = 0; choice < 3; ++choice) {
            for (const std::size_t rival : rivals) {
                EXPECT_GE(Distance(platforms[free[choice].second].floor.position, platforms[rival].floor.position),
                          Beside)
                    << "platform " << free[choice].second << " beside " << rival << " among "
                    << testing::PrintToString(rivals);
            }
        }
    };
    // Goes through every set of one, two or three rivals once, as the order does not change a sum.
    // Ten platforms make 10 + 45 + 120 = 175 sets.
    for (std::size_t a = 0; a < count; ++a) {
        rivals = {a};
        check();
        for (std::size_t b = a + 1; b < count; ++b) {
            rivals = {a, b};
            check();
            for (std::size_t c = b + 1; c < count; ++c) {
                rivals = {a, b, c};
                check();
            }
        }
    }
}

TEST_P(DeathMatchMapTest, EveryPlatformSeesSomeRivalsInRangeButNoneSeesAll) {
    // Counted per direction, so two platforms that see each other make two duels.
    int duels = 0;
    int fairDuels = 0;
    // Each platform's line lists whom it sees, and how far away: "3@42".
    std::string seen;
    std::vector<std::size_t> blind;
    std::vector<std::size_t> allSeeing;
    for (std::size_t from = 0; from < platforms.size(); ++from) {
        int inSight = 0;
        int anywhere = 0;
        seen += "\n" + std::to_string(from) + ":";
        for (std::size_t to = 0; to < platforms.size(); ++to) {
            if (to == from || !Sees(from, to)) {
                continue;
            }
            // Counts sight at any distance, for the test against seeing all, whereas inSight stops
            // at bow range. A rival in view at 80 raises only this one; one at 65 is also a duel,
            // but not a fair one.
            ++anywhere;
            const float distance = Distance(platforms[from].floor.position, platforms[to].floor.position);
            seen += " " + std::to_string(to) + "@" + std::to_string(RoundToInt(distance));
            if (distance <= BowRange) {
                ++inSight;
                ++duels;
                fairDuels += distance >= 20 && distance <= 60 ? 1 : 0;
                // Near rivals have cover between them.
                EXPECT_GE(distance, Beside) << from << " and " << to << " see each other at arm's length";
            }
        }
        if (inSight < 2) {
            blind.push_back(from);
        }
        if (anywhere == std::ssize(platforms) - 1) {
            allSeeing.push_back(from);
        }
    }
    EXPECT_THAT(blind, testing::IsEmpty()) << "see too few in range:" << seen;
    EXPECT_THAT(allSeeing, testing::IsEmpty()) << "see them all:" << seen;
    // Strictly more than 60 percent of the duels must lie between 20 and 60: of 40 duels, 24 are
    // too few and 25 enough. A map without duels fails too.
    EXPECT_GT(fairDuels, duels * 0.6) << seen;
}

TEST_P(DeathMatchMapTest, EveryMarkerCanBeShotFromSomePlatform) {
    // All markers are put up before the first shot, so one that stands in the line of another
    // blocks it as it would in a match.
    for (const PlatformLayout& platform : platforms) {
        NewObject("Marker", platform.floor.position + ArcherChest)
            .Add<Collider>(CapsuleShape{.radius = 1.5f, .height = 6});
    }
    for (const PlatformLayout& target : platforms) {
        const Vector3 marker = target.floor.position + MarkerOffset;
        const bool isShot = std::ranges::any_of(platforms, [&](const PlatformLayout& from) {
            // Compares addresses, which works because the lambda takes the platform by reference;
            // a copy would never equal the target.
            if (&from == &target) {
                return false;
            }
            const Vector3 shot = marker - Eye(from);
            const std::optional<RayHit> hit = Physics::Raycast(Eye(from), shot, Length(shot));
            // The marker is known by the position of its object, not by the point where the ray
            // touches it. A ray that reaches the end without a hit does not count.
            return hit && Distance(hit->collider->Object().Position(), target.floor.position + ArcherChest) < 0.01f;
        });
        EXPECT_TRUE(isShot) << Spot(target.floor.position);
    }
}

// An arrow's sound and whether it sticks follow the tag of what it hits.
TEST_P(DeathMatchMapTest, EverySolidIsTaggedByItsMaterial) {
    constexpr std::array materials{TagType::Terrain, TagType::Wall, TagType::Wood, TagType::Tree, TagType::Straw};
    const std::vector<Ref<Collider>> solids = Scenes::FindAll<Collider>();
    // Without a lower bound, a scene that failed to load its colliders would pass the loop below
    // unnoticed.
    EXPECT_GE(solids.size(), 4u);
    for (const Ref<Collider>& solid : solids) {
        EXPECT_TRUE(std::ranges::any_of(materials, [&](TagType tag) { return HasTag(solid->Object(), tag); }))
            << solid->Object().name;
    }
}

TEST_P(DeathMatchMapTest, TheWaitingAreaFacesTheWindowAndBoards) {
    const Vector3 eye = Eye(layout.waitingArea);
    const std::optional<RayHit> floor = Physics::Raycast(eye, Axis::Down);
    ASSERT_TRUE(floor);
    EXPECT_THAT(floor->point, IsNear(layout.waitingArea.floor.position, 0.1f));
    EXPECT_GE(layout.waitingArea.radius, 4);
    struct Sign {
        const char* name;
        Pose pose;
        float farthest;
    };
    for (const Sign& sign : {Sign{"window", layout.pauseWindow, 7}, Sign{"scoreboard", layout.scoreboard, 18},
                             Sign{"countdown", layout.countdownDisplay, 18}}) {
        SCOPED_TRACE(sign.name);
        const Vector3 toSign = sign.pose.position - eye;
        EXPECT_LE(Length(toSign), sign.farthest);
        // The sign's forward axis must run along the line of sight, away from the viewer, so that
        // its front is towards the eye. A cosine of 0.8 allows about 37 degrees of slant.
        EXPECT_GT(Dot(sign.pose.rotation * Axis::Forward, Normalized(toSign)), 0.8f);
        EXPECT_TRUE(IsClear(eye, sign.pose.position));
    }
}

// The last argument turns the case's name into the end of the test's name, so names must be unique
// and hold only characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Maps, DeathMatchMapTest,
                         testing::Values(DeathMatchMapCase{"DeathMatchMap",
                                                           DeathMatchMapWorld,
                                                           MapNames::DeathMatchMap,
                                                           {MapNames::DeathMatchMapEnvironmentMobile,
                                                            MapNames::DeathMatchMapEnvironmentQ2,
                                                            MapNames::DeathMatchMapEnvironmentPC}},
                                         DeathMatchMapCase{"WinterDeathMatch",
                                                           WinterDeathMatchWorld,
                                                           MapNames::WinterDeathMatch,
                                                           {MapNames::WinterDeathMatchEnvironment_Mobile,
                                                            MapNames::WinterDeathMatchEnvironment_Quest2,
                                                            MapNames::WinterDeathMatchEnvironment_PC}},
                                         DeathMatchMapCase{"DwarfMineDeathMatch",
                                                           DwarfMineDeathMatchWorld,
                                                           MapNames::DwarfMineDeathMatch,
                                                           {MapNames::DwarfMineDeathMatchEnvironment_Quest1,
                                                            MapNames::DwarfMineDeathMatchEnvironment_Quest2,
                                                            MapNames::DwarfMineDeathMatchEnvironment_PC}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Halvesk
