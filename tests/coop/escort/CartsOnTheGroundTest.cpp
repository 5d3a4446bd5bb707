/*
 * Drives the escort carts along a real map road and measures how far their wheels, hooves and feet
 * are from the terrain collider. The fixture loads the scenery, opens an offline room and keeps
 * the road points; each test turns them into spline routes, instantiates a cart from its template
 * and steps the simulation a second at a time. Routes have to exist before the route point list is
 * initialised, and that list before the cart gets its route. Ground checks are non-fatal, so one
 * run reports each bad spot along the way. Pictures are a by-product and are skipped when no
 * folder is set.
 */
#include "backends/opengl/OffscreenRenderer.h"
#include "content/CollisionMatrix.h"
#include "content/scenes/maps/Worlds.h"
#include "content/templates/escort/CartTemplates.h"
#include "content/templates/escort/EscortIndicators.h"
#include "coop/escort/CartController.h"
#include "coop/escort/PayloadGameTimeController.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/escort/carriage/StayOnTerrainControllers.h"
#include "coop/escort/carriage/WheelRotators.h"
#include "coop/escort/dwarfs/DwarfController.h"
#include "coop/escort/dwarfs/DwarfsFormationController.h"
#include "coop/escort/indicators/CartDirectionIndicator.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/waves/WavesController.h"
#include "enemies/curves/SplineCreator.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/layers/LayerType.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/network/Network.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Png.h"
#include "platform/scene/Scenes.h"
#include "support/SceneTest.h"
#include "support/TemplatePool.h"

#include <cstdlib>

namespace Halvesk {
namespace {

/// The carts on the castle valley's longest road, which climbs and bends: what stands on the ground must touch it.
/// With QUIVERFALL_PICTURES naming a folder, it also leaves pictures of them there.
class CartsOnTheGround : public SceneTest {
protected:
    // The order matters: the scenery is loaded first so that the terrain is there for the rays and
    // routes, and the room is created before the objects with network views. The match objects are
    // spawned before the scene-loaded call is made by hand, so they are present when it runs.
    CartsOnTheGround() {
        Scenes::Register("Valley", [](Scene& scene) { HumanCastleWorld().scenery.AddTo(scene, SceneryDetail::High); });
        Scenes::Load("Valley");
        StepFrames();
        SetUpCollisionMatrix();
        Network::SetOffline(true);
        Network::CreateRoom("Carts");
        NewObject("Synchronizer").Add<OnJoinSynchronizerController>();
        Spawn([](SceneObject& root) {
            root.Add<NetworkView>();
            root.Add<PauseController>();
            root.Add<WaveMatchController>();
        });
        Scenes::OnSceneLoaded(Scenes::Active(), LoadMode::Single);
        const auto& roads = HumanCastleWorld().layout.roads;
        services = &Spawn([](SceneObject& root) {
            root.Add<NetworkView>();
            root.Add<WavesController>().SetEnabled(false);
            root.Add<PayloadStageController>().payloadStages.resize(4);
            root.Add<PayloadGameTimeController>();
        });
        // Takes the road with the most points, not the one measured as longest; on a tie the first
        // one wins. The fixture keeps its own vector of the points.
        road = std::ranges::max(roads, {}, [](const RoadLayout& each) { return each.points.size(); }).points;
    }

    /// A route along the road, `aside` to its right.
    static Ref<RoutePoint> AddRoute(const std::vector<Vector3>& points, float aside, ColumnTag column) {
        // The direction at a point runs from its previous to its next neighbour, which halves the
        // corner at a bend. At the ends the missing neighbour is replaced by the point itself, so
        // the first uses points 0 and 1 and the last uses the final two. The up axis crossed with
        // a direction along +Z gives +X, so a positive `aside` goes right and a negative one left.
        // The cross product is horizontal, so a shifted point keeps the height of the road point
        // it came from.
        std::vector<Vector3> shifted;
        for (std::size_t index = 0; index < points.size(); ++index) {
            const Vector3 along = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
            shifted.push_back(points[index] + Normalized(Cross(Axis::Up, Flat(along))) * aside);
        }
        // The end point is made first because the start's list of next points refers to it.
        SceneObject& end = NewObject("RouteEnd", shifted.back());
        auto& last = end.Add<RoutePoint>();
        SceneObject& start = Spawn([&](SceneObject& root) {
            root.SetPosition(shifted.front());
            auto& spline = root.Add<SplineCreator>();
            // A new spline already has points 0 to 3, with 0 and 3 as the ends of its first
            // segment. The first two road points go there, and each further one adds a segment, so
            // five road points give four segments. The road therefore needs at least two points.
            spline.Spline.MovePoint(0, shifted[0], true);
            spline.Spline.MovePoint(3, shifted[1], true);
            for (std::size_t index = 2; index < shifted.size(); ++index) {
                spline.Spline.AddSegment(shifted[index]);
            }
            // The evenly spaced points are derived from the curve, so they are refreshed after the
            // last segment is in place.
            spline.Spline.UpdateEvenlySpacedPoints();
            auto& point = root.Add<RoutePoint>();
            point.splineCreator = spline;
            point.allNextRoutePoints = {last};
            root.Add<FormationColumnTag>().columnTag = column;
        });
        return start.Get<RoutePoint>();
    }

    /// How far above the terrain the point is; negative below it.
    static float Clearance(const Vector3& point) {
        // The ray starts 8 above the point so that a point sunk into a slope still finds the
        // surface over it, and it reaches 22 below. Only the terrain layer counts, which keeps the
        // cart's own colliders out. A point at height 5 over ground at 4.8 gives 0.2; a ray that
        // hits nothing gives 0.
        const auto hit = Physics::Raycast(point + Axis::Up * 8, Axis::Down, 30, LayerMask::Of(LayerType::terrain));
        return hit ? point.y - hit->point.y : 0;
    }

    void Picture(const std::string& name, const Vector3& from, const Vector3& at) {
        const char* folder = std::getenv("QUIVERFALL_PICTURES");
        if (!folder) {
            return;
        }
        // The renderer is created at the first picture and reused for the rest of the test, so a
        // run without the folder does not build one.
        if (!renderer) {
            renderer.emplace();
        }
        EXPECT_TRUE(WritePng(renderer->Render(from, at), std::filesystem::path(folder) / (name + ".png")));
    }

    /// Beside and above the object, looking at a point that far ahead of it from its right.
    void PictureOf(const std::string& name, const SceneObject& object, float distance, float height = 0.4f,
                   float ahead = 0) {
        // The camera offset scales with `distance`: with 15 and a height of 0.5 it stands 12 to
        // the right, 7.5 forward and 7.5 up from the target, which itself is 2 above the object's
        // position.
        const Vector3 at = object.Position() + object.Forward() * ahead + Axis::Up * 2;
        Picture(name, at + (object.Right() * 0.8f + object.Forward() * 0.5f + Axis::Up * height) * distance, at);
    }

    std::vector<Vector3> road;
    SceneObject* services = nullptr;
    std::optional<OffscreenRenderer> renderer;
};

// Runs the carriage for 40 seconds and checks its contact points after each one, so climbs and
// bends are sampled as they come.
TEST_F(CartsOnTheGround, TheCarriageStandsOnItsWheelsAndTheHorseOnItsHoovesOverHillAndBend) {
    TemplatePool pool{{CarriageCartTemplate()}};
    const Ref<RoutePoint> start = AddRoute(road, 0, ColumnTag::MiddleColumn);
    RoutePoint::InitializeAllRoutePointsList();
    NewObject("Pool").Add<PrefabPoolController>();
    // The arrows follow the same spline as the carriage, so they lie on the road ahead of it in
    // the pictures.
    Spawn([&](SceneObject& root) {
        auto& arrows = root.Add<CartDirectionIndicatorsSpawner>();
        arrows.splineCreator = start->splineCreator;
        arrows.indicatorPrefab = CartDirectionIndicatorTemplate();
    });
    const Ref<SceneObject> carriage = Network::InstantiateRoomObject(CarriageCartTemplate().Name(), road.front());
    const Ref<CartController> cart = carriage->Get<CartController>();
    // The carriage follows a single route, so its list of column routes is empty.
    cart->CartBehaviour()->Initialize(start, {});
    Step(1);
    PictureOf("carriage-waiting", *carriage, 15, 0.5f, 5);
    cart->SetIsRunning(true);
    // The largest distance from the ground in either direction, kept for the test report even when
    // all checks pass.
    float worst = 0;
    for (int second = 0; second < 40; ++second) {
        Step(1);
        const auto check = [&](const SceneObject& point, const char* what) {
            const float clearance = Clearance(point.Position());
            worst = std::max(worst, std::abs(clearance));
            EXPECT_NEAR(clearance, 0, 0.35f) << what << " at " << testing::PrintToString(point.Position());
        };
        for (const Ref<WheelRotator>& wheel : carriage->GetAllInChildren<WheelRotator>()) {
            check(*wheel->wheelGroundTouchPoint, "a back wheel");
        }
        for (const Ref<TwoSupportPointsConnectedObjectStayOnTerrainController>& axle :
             carriage->GetAllInChildren<TwoSupportPointsConnectedObjectStayOnTerrainController>()) {
            check(*axle->leftSupportPoint, "a front wheel");
            check(*axle->rightSupportPoint, "a front wheel");
        }
        // Of each footing's four support points, one diagonal pair is checked: front left and back
        // right.
        for (const Ref<FourSupportPointsVerticalObjectStayOnTerrainController>& footing :
             carriage->GetAllInChildren<FourSupportPointsVerticalObjectStayOnTerrainController>()) {
            check(*footing->frontOnTerrainLeft, footing->Object().name.c_str());
            check(*footing->backOnTerrainRight, footing->Object().name.c_str());
        }
        // True at 7, 15, 23, 31 and 39, which gives pictures after 8, 16, 24, 32 and 40 seconds.
        if (second % 8 == 7) {
            PictureOf(fmt::format("carriage-{:02}s", second + 1), *carriage, 14, 0.5f, 5);
        }
        if (second == 4) {
            Picture("arrows-ahead", carriage->Position() + carriage->Up() * 5 - carriage->Forward() * 4,
                    carriage->Position() + carriage->Forward() * 14);
        }
    }
    // Guards the checks above against a carriage that stood still on good ground. The distance is
    // a straight line, so the way travelled along the bends is at least as long.
    EXPECT_GT(Distance(carriage->Position(), road.front()), 60);
    Picture("carriage-from-above", carriage->Position() + Vector3{8, 30, -14}, carriage->Position());
    RecordProperty("worstClearance", std::to_string(worst));
}

TEST_F(CartsOnTheGround, TheTroopMarchesOnTheGroundAndFormsItsShieldLine) {
    TemplatePool pool{{DwarfTroopCartTemplate()}};
    std::vector<Ref<RoutePoint>> columns;
    // The columns are pushed left, middle, right, so `columns[1]` is the middle one that the cart
    // itself follows below.
    for (const auto& [column, aside] : {std::pair{ColumnTag::LeftColumn, -TroopColumnSpacing},
                                        {ColumnTag::MiddleColumn, 0.0f},
                                        {ColumnTag::RightColumn, TroopColumnSpacing}}) {
        columns.push_back(AddRoute(road, aside, column));
    }
    RoutePoint::InitializeAllRoutePointsList();
    const Ref<SceneObject> troop = Network::InstantiateRoomObject(DwarfTroopCartTemplate().Name(), road.front());
    const Ref<CartController> cart = troop->Get<CartController>();
    cart->CartBehaviour()->Initialize(columns[1], columns);
    Step(3);
    const SceneObject& leader = cart->RouteController()->Object();
    PictureOf("troop-shield-line-waiting", leader, 9, 0.6f);
    cart->CartBehaviour()->StartCart();
    for (int second = 0; second < 30; ++second) {
        Step(1);
        // The dwarfs are collected anew each second and measured at their root, with slightly more
        // tolerance than the carriage's wheels.
        for (const Ref<DwarfController>& dwarf : troop->GetAllInChildren<DwarfController>()) {
            EXPECT_NEAR(Clearance(dwarf->Object().Position()), 0, 0.4f)
                << "a dwarf at " << testing::PrintToString(dwarf->Object().Position());
        }
        if (second % 10 == 9) {
            PictureOf(fmt::format("troop-marching-{:02}s", second + 1), leader, 9);
        }
    }
    // Grounding the cart sends the troop back to its shield line; the four seconds give the dwarfs
    // time to reach it before the state is checked and pictured.
    cart->CartBehaviour()->GroundCart();
    Step(4);
    // The board stands 7 to the leader's right with its forward axis pointing away from the
    // leader, and the camera below looks at it from 9 behind, on the leader's side.
    SceneObject& place = NewObject("BoardPlace", leader.Position() + leader.Right() * 7 + Axis::Up * 3);
    place.SetRotation(LookRotation(Flat(leader.Right())));
    place.SetLocalScale(1.3f);
    AddPayloadProgressBoard(place, *services->Get<PayloadGameTimeController>(),
                            *services->Get<PayloadStageController>());
    // 193 seconds is 3 minutes and 13 seconds. A frame is stepped afterwards so that the picture
    // shows the board after its update.
    services->Get<PayloadGameTimeController>()->SetGameDurationTime(193);
    StepFrames();
    Picture("board", place.Position() - place.Forward() * 9 + Axis::Up * 0.5f, place.Position());
    EXPECT_EQ(troop->Get<DwarfsFormationController>()->FormationState(), DwarfFormationState::Defensive);
    PictureOf("troop-shield-line", leader, 8, 0.7f);
    const SceneObject& guard = troop->GetAllInChildren<DwarfController>()[2]->Object();
    Picture("dwarf-close", guard.Position() + guard.Forward() * 4.5f + Axis::Up * 2.2f,
            guard.Position() + Axis::Up * 1.1f);
    Picture("troop-from-above", leader.Position() + Vector3{0, 14, -5}, leader.Position());
}

} // namespace
} // namespace Halvesk
