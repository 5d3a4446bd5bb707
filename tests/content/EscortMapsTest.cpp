#include "content/Builds.h"
#include "content/scenes/maps/EscortLand.h"
#include "content/scenes/maps/MapScenes.h"
#include "foundation/maps/Map.h"
#include "foundation/maps/Maps.h"
#include "platform/physics/Physics.h"
#include "platform/system/Strings.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

struct EscortMapCase {
    const char* name;
    // Held as a function, so that filling the static table of cases does not yet call for a world.
    const EscortWorld& (*world)();
    MapNames level;
};

std::string Place(const Vector3& point) {
    return testing::PrintToString(point);
}

/// What every escort map must get right, on the scenes of its lowest tier as the stages load them.
class EscortMapTest : public SceneTest, public testing::WithParamInterface<EscortMapCase> {
protected:
    EscortMapTest() {
        ChooseBuild("development");
        RegisterMapScenes();
        // Registers a scene made up of the strip alone, so that a test which loads nothing more
        // sees the road without any stage scenery.
        Scenes::Register(
            "Strip", [](Scene& scene) { GetParam().world().layout().groundStrip->AddTo(scene, SceneryDetail::Low); });
        Scenes::Load("Strip");
        StepFrames();
        map = MapsCatalogue().GetMapObjectBasedOnGivenMapName(GetParam().level);
    }

    /// Swaps the stage scenes as a stage change does, and waits until they are there.
    void LoadStage(std::size_t stage) {
        // The map must have been found, and at() throws for a stage past the last group.
        const std::vector<MapNames>& wanted = map->StagesSceneNamesQuest1.at(stage).MapNames;
        for (const auto& scene : Scenes::Loaded()) {
            // The exceptions are tested before ParseEnum, so "Strip", "Persistent" and unnamed
            // scenes are kept without being parsed as map names. Scenes wanted by both stages stay
            // as well: going from A and B to B and C unloads A, keeps B and adds C.
            if (!scene->Name().empty() && scene->Name() != "Strip" && scene->Name() != "Persistent" &&
                std::ranges::find(wanted, ParseEnum<MapNames>(scene->Name())) == wanted.end()) {
                Scenes::Unload(scene->Name());
            }
        }
        for (const MapNames scene : wanted) {
            if (std::ranges::none_of(Scenes::Loaded(),
                                     [&](const auto& loaded) { return loaded->Name() == ToText(scene); })) {
                Scenes::Load(ToText(scene), LoadMode::Additive);
            }
        }
        // Rays cast before loading ends could miss colliders that are still to come.
        while (Scenes::IsLoading()) {
            StepFrames();
        }
    }

    // Gives the height of what a downward ray meets, or nothing if it meets nothing. The ray is
    // 200 long and starts above the point, so with the default of 30 it reaches 170 below it. A
    // smaller start keeps things overhead from being taken for the ground.
    static std::optional<float> GroundBelow(const Vector3& point, float above = 30) {
        const std::optional<RayHit> hit = Physics::Raycast(point + Axis::Up * above, Axis::Down, 200);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }

    const EscortMapLayout& layout = GetParam().world().layout();
    const Map* map = nullptr;
};

TEST_P(EscortMapTest, IsInTheCatalogueWithAStageSceneGroupForEachStageOnEveryTier) {
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GameType, GameType::Payload);
    EXPECT_EQ(map->MaximumNumberOfPlayersAllowed, 4);
    EXPECT_FALSE(map->IsSkippingWaves);
    EXPECT_TRUE(map->IsUsingStagesScenes);
    EXPECT_GE(layout.stages.size(), 4u);
    for (const auto* groups : {&map->StagesSceneNamesPC, &map->StagesSceneNamesQuest1, &map->StagesSceneNamesQuest2}) {
        // The other tests use one stage number for both the layout and the groups, so the two must
        // be equally long.
        ASSERT_EQ(groups->size(), layout.stages.size());
        for (const StageSceneNames& group : *groups) {
            for (const MapNames scene : group.MapNames) {
                EXPECT_TRUE(Scenes::Exists(ToText(scene))) << ToText(scene);
            }
        }
    }
}

TEST_P(EscortMapTest, TheStripAloneCarriesTheWholeRoad) {
    ASSERT_TRUE(layout.groundStrip);
    for (std::size_t i = 0; i < layout.road.size(); i += 3) {
        const Vector3& point = layout.road[i];
        // The offsets run along the world's right axis, not square to the road's own direction.
        for (const float side : {-3.0f, 0.0f, 3.0f}) {
            const Vector3 aside = point + Axis::Right * side;
            const std::optional<float> ground = GroundBelow(aside);
            ASSERT_TRUE(ground) << "no ground at " << Place(aside);
            // The strip may lie up to 1.5 above or below the road point: for a point at height 10,
            // ground from 8.5 to 11.5 passes.
            EXPECT_NEAR(*ground, point.y, 1.5f) << Place(aside);
        }
    }
}

TEST_P(EscortMapTest, EachStageGroupHoldsItsPlatformsTheWaysOfItsWaveAndTheEndOfTheStretchBefore) {
    for (std::size_t stage = 0; stage < layout.stages.size(); ++stage) {
        LoadStage(stage);
        const EscortStageLayout& stretch = layout.stages[stage];
        ASSERT_EQ(stretch.platforms.size(), 4u);
        for (const PlatformLayout& platform : stretch.platforms) {
            // Starts just 1 above the floor, so that a roof or a branch over the platform is not
            // what the ray finds.
            const std::optional<float> floor = GroundBelow(platform.floor.position, 1);
            ASSERT_TRUE(floor) << "stage " << stage << ": nothing under the platform at "
                               << Place(platform.floor.position);
            // Whatever lies below must be less than 12 down: with the platform at 20, it must be
            // higher than 8.
            EXPECT_LT(platform.floor.position.y - *floor, 12) << "stage " << stage;
        }
        for (const RoadLayout& way : stretch.enemyRoads) {
            for (const Vector3& point : way.points) {
                EXPECT_TRUE(GroundBelow(point)) << "stage " << stage << ": a way with no ground at " << Place(point);
            }
        }
        // The first stage has no stretch before it. For the others the ray falls 30 to the side of
        // the last gate, well outside the 3 on either side that the strip is tested for.
        if (stage > 0) {
            const Vector3 lastGate = layout.stages[stage - 1].gate.position;
            EXPECT_TRUE(GroundBelow(lastGate + Axis::Right * 30)) << "stage " << stage << " lacks the last stretch";
        }
    }
}

/// Whether a triangle of the mesh lies over or under the place, seen from above.
bool Covers(const Mesh& mesh, const Vector2& place) {
    // The sign tells on which side of the line from a to b the point p lies; zero means on the
    // line.
    const auto side = [](const Vector2& a, const Vector2& b, const Vector2& p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    // The bound leaves out an incomplete last triple, and a mesh without indices covers nothing.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<Vector2, 3> corner;
        for (std::size_t k = 0; k < 3; ++k) {
            const Vector3& position = mesh.vertices[mesh.indices[i + k]].position;
            // Height is dropped, and z takes the place of the flat vector's y.
            corner[k] = {position.x, position.z};
        }
        const float a = side(corner[0], corner[1], place);
        const float b = side(corner[1], corner[2], place);
        const float c = side(corner[2], corner[0], place);
        // Inside means the same side of all three edges. Both signs are accepted, so the winding
        // does not matter, and a place on an edge counts. For corners (0,0), (4,0), (0,4) the
        // place (1,1) gives 4, 8, 4 and is covered; (5,1) gives 4 and -8 and is not.
        if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) {
            return true;
        }
    }
    return false;
}

TEST_P(EscortMapTest, EveryStretchHasAStandInForWhenItIsAwaySoThatNoPlaceBesideTheRoadIsEmpty) {
    const EscortWorld& world = GetParam().world();
    // The last of the world's parts is the distance. This assertion also keeps the index into the
    // parts below within range.
    ASSERT_EQ(layout.standIns.size(), world.parts.size() - 1) << "one for each stretch, none for the distance";
    for (std::size_t stretch = 0; stretch < layout.standIns.size(); ++stretch) {
        EXPECT_EQ(layout.standIns[stretch].scenes, world.parts[stretch].scenes) << stretch;
    }
    // Out to where the distance takes over, on both sides, all along the road.
    for (std::size_t i = 0; i < layout.road.size(); i += 4) {
        for (const float side : {-300.0f, -120.0f, -40.0f, 40.0f, 120.0f, 300.0f}) {
            const Vector2 place{layout.road[i].x + side, layout.road[i].z};
            const bool isCovered = std::ranges::any_of(layout.standIns, [&](const EscortStandIn& standIn) {
                return std::ranges::any_of(standIn.ground,
                                           [&](const SharedMesh& mesh) { return Covers(*mesh, place); });
            });
            EXPECT_TRUE(isCovered) << "nothing stands in at " << place.x << ", " << place.y;
        }
    }
}

const EscortMapCase maps[] = {
    {"EscortThePayload_HV_LS", EscortThePayloadWorld, MapNames::EscortThePayload_HV_LS},
    {"DwarfMine", DwarfMineEscortWorld, MapNames::DwarfMine},
};

// The names become part of the test names, for which GoogleTest takes only letters, digits and
// underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Maps, EscortMapTest, testing::ValuesIn(maps),
                         [](const testing::TestParamInfo<EscortMapCase>& info) { return info.param.name; });

} // namespace
} // namespace Halvesk
