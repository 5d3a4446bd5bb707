/*
 * Tests boats from their launch to their return to the pool: sailing along curves, docking,
 * landing captain and crew, burning, sinking, and what other players may do to them. Helpers lay
 * water routes and turn one of their points into a harbour, whose landing points move onto the
 * boat that claims them and back to their holder when it leaves. Most tests send a boat from a
 * route's first point, step frames until a state is reached, and compare the boat with the layout.
 * As the pool hands the same boat out again, several also check that its next life keeps nothing
 * of the last.
 */
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/enemies/BoatModel.h"
#include "enemies/Battlefield.h"
#include "enemies/boats/BoatController.h"
#include "enemies/boats/BoatCrew.h"
#include "enemies/boats/BoatHits.h"
#include "enemies/boats/BoatMovement.h"
#include "enemies/boats/BoatSoundManager.h"
#include "enemies/boats/BoatsCollisionPoint.h"
#include "enemies/boats/Harbor.h"
#include "enemies/curves/Bezier.h"
#include "enemies/curves/BezierRoutePartInfo.h"
#include "enemies/ground/OrcCaptainController.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/SpawnAreaChoosers.h"
#include "foundation/game/GameInfo.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Image.h"
#include "support/WireClient.h"
#include "ui/health/HealthBarGenericController.h"

#include <limits>

namespace Halvesk {
namespace {

using enum EnemyPoolType;

/// Where a harbour's crew goes ashore and what its waters hold.
struct HarborLayout {
    BoatType boatType = BoatType::BoatWooden;
    /// At least two, in the order in which the crew walks them; a docked boat carries them on its anchors.
    std::vector<Vector3> landingPoints;
    /// Where the last landing point leads; none ends the crew's way there.
    Ref<RoutePoint> inland;
    /// Places in the harbour's waters that a leaving boat holds until it has passed them.
    std::vector<Vector3> collisionPoints;
    // Radius of the trigger around each collision point. The wooden harbour's point at Z 16 so
    // reaches from 13 to 19, on the way of a boat that leaves for Z 60.
    float collisionPointRadius = 3;
};

/// A water route through `points`, each leg bending towards its control point, for both ways of steering.
std::vector<Ref<RoutePoint>> AddWaterRoute(Scene& scene, const std::string& name, const std::vector<Vector3>& points,
                                           const std::vector<Vector3>& controls) {
    SceneObject& route = scene.Add(name);
    std::vector<Ref<RoutePoint>> made;
    for (std::size_t index = 0; index < points.size(); ++index) {
        SceneObject& object = route.AddChild(Format("WaterPoint{}", index), points[index]);
        auto& point = object.Add<RoutePoint>();
        // A point counts as reached within this distance.
        point.triggerDistance = 1.5f;
        // Each point leads to the one after it, and the last leads nowhere, which ends the route.
        if (!made.empty()) {
            made.back()->allNextRoutePoints.emplace_back(point);
        }
        made.emplace_back(point);
    }
    // A leg needs both its ends, so the curves are made once all points exist. Four points and
    // three controls give three legs; with fewer controls the later legs get no curve.
    for (std::size_t leg = 0; leg + 1 < made.size() && leg < controls.size(); ++leg) {
        RoutePoint& from = *made[leg];
        SceneObject& control = from.Object().AddChild("Control");
        control.SetPosition(controls[leg]);
        auto& curve = from.Object().Add<Bezier>();
        curve.start = from.Object();
        curve.end = made[leg + 1]->Object();
        curve.controlPoint = control;
        // The same curve is hung on the route point here and on a route part below, so both ways
        // of steering follow one line.
        from.ControlPointForBezierCurve = control;
        from.BezierCurve = curve;

        auto& part = from.Object().AddChild("Leg").Add<BezierRoutePartInfo>();
        part.startRoutePoint = made[leg];
        part.endRoutePoint = made[leg + 1];
        part.curve = curve;
        from.nextBezierRouteParts.emplace_back(part);
    }
    return made;
}

/// Makes `harborPoint` the quay of boats of the layout's kind.
Harbor& AddHarbor(RoutePoint& harborPoint, const HarborLayout& layout) {
    SceneObject& quay = harborPoint.Object();
    auto& harbor = quay.Add<Harbor>();
    harbor.boatType = layout.boatType;

    // The landing points hang under a holder of their own, to which they go back when a boat leaves.
    SceneObject& landing = quay.OwningScene().Add(Format("{}Landing", quay.Path()));
    for (std::size_t index = 0; index < layout.landingPoints.size(); ++index) {
        SceneObject& object = landing.AddChild(Format("LandingPoint{}", index), layout.landingPoints[index]);
        auto& point = object.Add<RoutePoint>();
        // The points are chained in the order given, so the first is where the crew starts and the
        // last is where it leaves the harbour.
        if (!harbor.boatRoutePoints.empty()) {
            harbor.boatRoutePoints.back()->allNextRoutePoints.emplace_back(point);
        }
        harbor.boatRoutePoints.emplace_back(point);
    }
    if (!harbor.boatRoutePoints.empty()) {
        RoutePoint& first = *harbor.boatRoutePoints.front();
        // The first landing point names itself as the only origin, so the crew appears there,
        // wherever the boat has carried it.
        auto& chooser = first.Object().Add<EnemySpawnAreaChooser>();
        chooser.enemySpawnDatas = {{.spawnAreaWithProbabilities = {{.originRoutePoint = first}}}};
        if (layout.inland) {
            harbor.boatRoutePoints.back()->allNextRoutePoints.emplace_back(layout.inland);
        }
    }
    // A boat that leaves makes for the point after the quay, so the route must be linked before
    // the harbour is added. For the wooden quay that is the route's third point; a quay at the end
    // of its route has none.
    harbor.firstRetreatRoutePoint =
        harborPoint.allNextRoutePoints.empty() ? nullptr : harborPoint.allNextRoutePoints.front();

    for (std::size_t index = 0; index < layout.collisionPoints.size(); ++index) {
        SceneObject& object = landing.AddChild(Format("CollisionPoint{}", index), layout.collisionPoints[index]);
        // A trigger reports what enters it without standing in the boat's way.
        object.SetLayer(LayerType::controller);
        object.Add<Collider>(SphereShape{layout.collisionPointRadius}).SetTrigger();
        harbor.boatsCollisionPoints.emplace_back(object.Add<BoatsCollisionPoint>());
    }
    return harbor;
}

/// The battlefield with a strip of sea beside its road: a water route that passes a wooden boats' quay, and another
/// further out whose fork has one branch only, to a metal boats' quay.
class BoatsTest : public Battlefield {
protected:
    // Also the second point of the water route, so a docked boat can be compared with it. The
    // metal quay is the third point of the fork route in the same way.
    static constexpr Vector3 Quay{40, 0, 0};
    static constexpr Vector3 MetalQuay{150, 0, 40};

    explicit BoatsTest(Room room = Room::Offline) : Battlefield(room) {
        // Set before any boat is sent, so that each comes with a captain aboard.
        GameInfo::IsOrcCaptainEnabled = true;
        // With a room that is entered later there is no battlefield scene yet to put the sea in.
        // The derived fixture then builds it once the level is loaded.
        if (room == Room::Offline) {
            BuildSea();
        }
    }

    void BuildSea() {
        Scene& scene = Scenes::Active();
        // Six high and centred at -3.2, the water has its surface at -0.2, just below the quays.
        // It spans X from 30 to 170, which takes in both routes and leaves the road at X 0 dry.
        SceneObject& sea = scene.Add("Sea", Vector3{100, -3.2f, 0});
        sea.SetLayer(LayerType::water);
        SetTag(sea, TagType::Water);
        sea.Add<Collider>(BoxShape{{140, 6, 300}});

        SceneObject& inland = scene.Add("Inland", Vector3{75, 0, 0});
        // Both harbours send their crews on to this one road, from X 75 to 95.
        auto& road = inland.Add<RoutePoint>();
        SceneObject& end = scene.Add("InlandEnd", Vector3{95, 0, 0});
        road.allNextRoutePoints.emplace_back(end.Add<RoutePoint>());

        // Each control point lies off the straight line for the first two legs. On the first, from
        // X 40 to 40 with the control at 36, the middle of the curve lies at 0.25 * 40 + 0.5 * 36
        // + 0.25 * 40 = 38, two units aside.
        water = AddWaterRoute(scene, "WaterRoute", {{40, 0, -60}, Quay, {40, 0, 60}, {40, 0, 120}},
                              {{36, 0, -30}, {44, 0, 30}, {40, 0, 90}});
        // The collision point lies 16 beyond the quay on the leg that leads out, so a boat meets
        // it when it leaves and not when it arrives.
        harbor = AddHarbor(*water[1], {.boatType = BoatType::BoatWooden,
                                       .landingPoints = {{52, 0, -6}, {58, 0, -6}},
                                       .inland = road,
                                       .collisionPoints = {{40, 0, 16}}});
        // Only a metal boat's way goes on past the fork at the second point.
        fork = AddWaterRoute(scene, "ForkRoute", {{120, 0, -60}, {120, 0, 0}, MetalQuay, {150, 0, 100}},
                             {{118, 0, -30}, {130, 0, 25}, {152, 0, 70}});
        metalHarbor = AddHarbor(
            *fork[2], {.boatType = BoatType::BoatMetal, .landingPoints = {{165, 0, 36}, {170, 0, 36}}, .inland = road});
        // Noted before any boat is sent, while the points still hang where the scene put them.
        // Later checks compare their parent with this.
        landingHolder = harbor->BoatRoutePoints().front()->Object().Parent();
        Settle();
    }

    SceneObject& SendBoat(EnemyPoolType type = BoatWooden) { return SendEnemy(type, water[0].Get()); }
    SceneObject& SendBoatToTheFork(EnemyPoolType type) { return SendEnemy(type, fork[0].Get()); }

    /// Steps frames until the condition holds or that much game time has passed.
    static bool SailUntil(const std::function<bool()>& condition, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame.
        for (float time = 0; time < seconds; time += FrameTime) {
            if (condition()) {
                return true;
            }
            StepFrames(1);
        }
        return condition();
    }

    static BoatController& Controller(const SceneObject& boat) { return *boat.Get<BoatController>(); }
    static OrcCaptainOnBoatController& Captain(const SceneObject& boat) {
        return *boat.Get<OrcCaptainOnBoatController>();
    }
    static BoatBridgeAnimatorController& Bridge(const SceneObject& boat) {
        return *boat.GetInChildren<BoatBridgeAnimatorController>();
    }

    /// A plain arrow of this player's.
    static void Shoot(SceneObject& boat, float damage) {
        ArrowHitInfo hit;
        hit.KillType = KillType::Arrow;
        // No spell is involved, so the boat takes the damage at its plain weight.
        hit.AbilityType = AbilityType::None;
        hit.Damage = damage;
        hit.Hitter = Network::LocalPlayer();
        boat.Get<EnemyGetHitController>()->GetHit(hit);
    }

    /// Shoots until the boat's health is gone.
    void Sink(SceneObject& boat) {
        // A single hit takes at most 50 points, whatever its damage. A fresh boat of 220 points so
        // needs five hits, and the limit of forty ends the loop if health ever stops falling.
        for (int hit = 0; hit < 40 && Health(boat) > 0; ++hit) {
            Shoot(boat, 1000);
            Settle();
        }
    }

    // The points hang on anchors somewhere below the boat, so any depth counts, not just a direct
    // child.
    bool RidesOn(const RoutePoint& point, const SceneObject& boat) const { return point.Object().IsWithin(boat); }

    std::vector<Ref<RoutePoint>> water;
    std::vector<Ref<RoutePoint>> fork;
    Ref<Harbor> harbor;
    Ref<Harbor> metalHarbor;
    Ref<SceneObject> landingHolder;
};

// Follows one boat through a whole call at the harbour. Each wait is for a state and not for a
// fixed time, so the order of events is checked while their exact length is left open.
TEST_F(BoatsTest, ABoatDocksLowersItsBridgeOntoTheQuayLandsCaptainAndCrewAndSailsOn) {
    SceneObject& boat = SendBoat();
    BoatController& controller = Controller(boat);
    ASSERT_TRUE(SailUntil([&] { return controller.Harbor() == harbor; }, 2));
    // The harbour is known by the index of its quay's route point; -1 stands for none.
    EXPECT_EQ(controller.HarborRoutePointIndex(), water[1]->Index());
    const Ref<SceneObject> captain = Captain(boat).OrcCaptain();
    ASSERT_TRUE(captain);
    EXPECT_TRUE(captain->IsWithin(boat)) << "The captain rides on deck";
    EXPECT_TRUE(captain->Get<OrcCaptainController>()->IsEnabled());

    // Under way it turns only about the vertical, however the curve bends.
    ASSERT_TRUE(SailUntil([&] { return Distance(boat.Position(), water[0]->Object().Position()) > 10; }, 10));
    // The up vector stays vertical to within a thousandth, so pitch and roll are ruled out.
    EXPECT_NEAR(boat.Up().y, 1, 1e-3f);
    EXPECT_GT(std::abs(boat.Position().x - 40), 0.3f) << "It follows the bend, not the straight line";

    ASSERT_TRUE(SailUntil([&] { return controller.IsDocked(); }, 60));
    EXPECT_THAT(boat.Position(), IsNear(Quay, 0.01f));
    EXPECT_TRUE(Bridge(boat).ShouldBridgeBeOpened());
    EXPECT_TRUE(boat.Get<BoatEnemySpawner>()->IsSpawningEnemies());
    for (const Ref<RoutePoint>& point : harbor->BoatRoutePoints()) {
        EXPECT_TRUE(RidesOn(*point, boat));
    }

    // Lowered onto the quay, on the right of the way the boat lay: its far end lies flat beside the hull.
    ASSERT_TRUE(SailUntil([&] { return !Captain(boat).IsCaptainOnBoat(); }, 5));
    const SceneObject& plank = *Bridge(boat).Object().FindChild("Plank");
    // The plank's far end in world space, one bridge length along its own right side. Still
    // raised, it would not reach as far out as the next check asks.
    const Vector3 far = plank.TransformPoint(Axis::Right * BoatBuild::BridgeLength);
    // From the quay's middle, half the beam leads to the hull's side. Nine tenths of the bridge
    // beyond that leave room for a slight slope.
    EXPECT_GT(far.x, Quay.x + BoatBuild::Beam * 0.5f + BoatBuild::BridgeLength * 0.9f);
    EXPECT_NEAR(far.y, BoatBuild::DeckHeight, 0.6f);
    EXPECT_FALSE(captain->IsWithin(boat));
    // With two landing points the second to last is the first, at X 52.
    const RoutePoint& captainGoal = *harbor->BoatRoutePoints()[harbor->BoatRoutePoints().size() - 2];
    EXPECT_EQ(captain->Get<RouteController>()->CurrentRoutePoint(), &captainGoal)
        << "He sets out from the second to last landing point";

    const OrcsLeftCounter& counter = *boat.GetInChildren<OrcsLeftCounter>();
    EXPECT_EQ(counter.HowManyOrcsShouldLeave(), 4 + 1) << "The wave's crew and the captain";
    // The boat stays docked until as many have gone ashore as it expects, so this wait covers the
    // whole landing. On failure the message tells whether the spawner or the count held it up.
    ASSERT_TRUE(SailUntil([&] { return !controller.IsDocked(); }, 50))
        << counter.OrcCount() << " ashore, spawning " << boat.Get<BoatEnemySpawner>()->IsSpawningEnemies();
    EXPECT_EQ(counter.OrcCount(), counter.HowManyOrcsShouldLeave());
    EXPECT_FALSE(Bridge(boat).ShouldBridgeBeOpened());
    // Letting go of the harbour resets the index, and the landing points return to their holder at
    // that same time.
    EXPECT_EQ(controller.HarborRoutePointIndex(), -1);
    for (const Ref<RoutePoint>& point : harbor->BoatRoutePoints()) {
        EXPECT_EQ(point->Object().Parent(), landingHolder) << "Back where the scene put them";
    }
    EXPECT_FALSE(harbor->AllCollisionPointsAreFree()) << "Held until the leaving boat has passed";
    EXPECT_TRUE(SailUntil([&] { return harbor->AllCollisionPointsAreFree(); }, 20));
    EXPECT_TRUE(SailUntil([&] { return !boat.IsActive(); }, 60)) << "It sails to the end of its route";
}

TEST_F(BoatsTest, AShotBoatBurnsSinksWithItsCaptainAndFadesOnceUnderWater) {
    SceneObject& boat = SendBoat();
    ASSERT_TRUE(SailUntil([&] { return Captain(boat).OrcCaptain(); }, 2));
    const Ref<SceneObject> captain = Captain(boat).OrcCaptain();
    // Three seconds of sailing bring the boat well off its start and still short of the quay, so
    // that it sinks under way.
    Step(3);
    const float health = Health(boat);
    // 120 + 50 * 4 * 0.5 = 220 points, the number that the later steps count down from.
    EXPECT_EQ(health, 120 + 50 * 4 * 0.5f) << "base health and a crew member's worth for each of four, one player";
    Shoot(boat, 500);
    Settle();
    // Of 500 points of damage 50 count, which leaves 170.
    EXPECT_EQ(Health(boat), health - 50) << "One hit takes no more than one crew member's worth";

    Sink(boat);
    BoatController& controller = Controller(boat);
    EXPECT_TRUE(controller.IsOnFire());
    EXPECT_EQ(boat.Get<EnemyGetKilledController>()->KillerActorNumber, Network::LocalPlayer()->ActorNumber());
    // The points must leave the wreck before it goes back to the pool, or they would vanish along
    // with it.
    EXPECT_EQ(controller.HarborRoutePointIndex(), -1) << "Its landing points go back at once";
    EXPECT_EQ(harbor->BoatRoutePoints().front()->Object().Parent(), landingHolder);
    EXPECT_FALSE(captain->Get<HealthStateController>()->IsAlive()) << "The captain goes down with it";

    EXPECT_GT(DistanceCovered(boat, 1), 0) << "It drifts to a stop over ten seconds";
    // Slowing evenly from 1 to 0 in ten seconds, the boat is at 1 - 1 / 10 = 0.9 after the one
    // second stepped above.
    EXPECT_NEAR(boat.Get<EnemyMovementController>()->SpeedMultiplier, 0.9f, 0.03f);
    // It drifts on while it burns, then goes down by the stern; the hull fades once it is under water.
    const BodyDissapearController& fade = *boat.Get<BodyDissapearController>();
    // The fade is enabled only after the drift and the dive, so twelve seconds cover the ten of
    // slowing and a little more.
    ASSERT_TRUE(SailUntil([&] { return fade.IsEnabled(); }, 12));
    EXPECT_TRUE(boat.FindChild("Figure")->Get<Animator>()->CurrentState().Is("Sinking"));
    EXPECT_FALSE(controller.IsDocked()) << "A burning boat does not dock on the way";
    // It is nearer to the quay than the route's start is, so it did drift on along its way.
    EXPECT_LT(Distance(boat.Position(), Quay), Distance(water[0]->Object().Position(), Quay));
    EXPECT_TRUE(SailUntil([&] { return !boat.IsActive(); }, 10));
    EXPECT_FALSE(captain->IsActive()) << "His body went down with the boat, and back to the pool with it";

    // Its next life starts afloat and whole.
    ASSERT_EQ(&SendBoat(), &boat);
    StepFrames(3);
    // Everything that sinking changed is checked again on the same object: fire, health, fade,
    // wreck colliders, animation, speed and captain.
    EXPECT_FALSE(controller.IsOnFire());
    EXPECT_EQ(Health(boat), health);
    EXPECT_FALSE(fade.IsEnabled());
    EXPECT_FALSE(boat.FindChild("WreckColliders")->IsActiveSelf());
    EXPECT_FALSE(boat.FindChild("Figure")->Get<Animator>()->CurrentState().Is("Sinking"));
    EXPECT_GT(DistanceCovered(boat, 1), 2) << "at full speed";
    EXPECT_NE(Captain(boat).OrcCaptain(), nullptr);
    EXPECT_TRUE(Captain(boat).OrcCaptain()->Get<HealthStateController>()->IsAlive());
}

// Walks through the bar's life: hidden while unhurt, shown by a wound, kept by a second one, gone
// after its time and gone at once when the boat sinks.
TEST_F(BoatsTest, AWoundShowsTheBoatsHealthAboveItsMastForAWhileAndASunkBoatShowsNone) {
    SceneObject& boat = SendBoat();
    Step(3);
    HealthBarGenericController& bar = *boat.GetInChildren<HealthBarGenericController>();
    EXPECT_FALSE(bar.IsHealthBarVisible()) << "unhurt";
    EXPECT_GT(bar.Object().Position().y, boat.Position().y + 9) << "above the mast";

    const float full = Health(boat);
    // The bar is drawn by scaling its filled part sideways, so the scale is the share of health
    // left, 1 when full.
    const auto fill = [&] { return bar.FillBarPart->Object().LocalScale().x; };
    Shoot(boat, 500);
    Settle();
    ASSERT_TRUE(bar.IsHealthBarVisible());
    // With 220 points this is 170 / 220, about 0.77. After the second wound it is 120 / 220, about
    // 0.55.
    EXPECT_NEAR(fill(), (full - 50) / full, 0.001f) << "of the full health that its crew gave it";
    // A second wound before the bar has faded gives it its whole time again.
    Step(bar.timeToShowHealthBarAfterHit - 0.5f);
    Shoot(boat, 500);
    Settle();
    EXPECT_NEAR(fill(), (full - 100) / full, 0.001f);
    // By now the first wound is almost two full times old, but the second is half a second short
    // of one, so the bar must still show. One more second takes it half a second past its end.
    Step(bar.timeToShowHealthBarAfterHit - 0.5f);
    EXPECT_TRUE(bar.IsHealthBarVisible());
    Step(1);
    EXPECT_FALSE(bar.IsHealthBarVisible());

    Shoot(boat, 500);
    Settle();
    EXPECT_TRUE(bar.IsHealthBarVisible());
    Sink(boat);
    EXPECT_FALSE(bar.IsHealthBarVisible()) << "at once";
    ASSERT_TRUE(SailUntil([&] { return !boat.IsActive(); }, 25));
    ASSERT_EQ(&SendBoat(), &boat);
    StepFrames(3);
    EXPECT_FALSE(bar.IsHealthBarVisible()) << "its next life starts without a bar";
}

// Both kinds set out on the same fork route, whose one quay is for metal boats, so any difference
// between them comes from the kind of boat.
TEST_F(BoatsTest, ABoatKeepsToItsOwnKindOfHarbourAndAForkWithoutOneEndsItsWay) {
    SceneObject& wooden = SendBoatToTheFork(BoatWooden);
    SceneObject& metal = SendBoatToTheFork(BoatMetal_LeftSided);
    StepFrames(3);
    EXPECT_EQ(Controller(metal).Harbor(), metalHarbor);
    EXPECT_EQ(Controller(wooden).HarborRoutePointIndex(), -1) << "No harbour of its kind on its way";
    // The route is chosen up to the fork's second point and no further, since its one branch leads
    // to a harbour of the other kind.
    EXPECT_TRUE(wooden.Get<RouteController>()->NextRoutePointsIndexes().empty()) << "Its way ends at the fork";

    ASSERT_TRUE(SailUntil([&] { return !wooden.IsActive(); }, 60)) << "It sails to the fork and is gone";
    EXPECT_TRUE(SailUntil([&] { return Controller(metal).IsDocked(); }, 60));
    EXPECT_THAT(metal.Position(), IsNear(MetalQuay, 0.01f));
}

// Two boats for one harbour hand its landing points from the first to the second. Whichever goes
// first, the points must end up at the scene's holder.
TEST_F(BoatsTest, LandingPointsGoBackToTheirOwnParentsWhoeverCarriedThemLast) {
    SceneObject& first = SendBoat();
    SceneObject& second = SendBoat();
    StepFrames(3);
    const RoutePoint& point = *harbor->BoatRoutePoints().front();
    EXPECT_TRUE(RidesOn(point, second)) << "The last boat for the harbour carries them";
    // The second boat takes the points off the first boat's anchors. Had it noted those as their
    // home, it would later give the points back to a boat that may be in the pool.
    EXPECT_EQ(Controller(second).BoatDefaultRoutePointsParent().front(), landingHolder)
        << "not the first boat's anchor";

    // The first boat goes while the second holds the points. It must leave them there, although it
    // once carried them itself.
    Network::Destroy(first);
    StepFrames(2);
    EXPECT_TRUE(RidesOn(point, second)) << "A boat gives back only the points that still ride on it";
    Network::Destroy(second);
    StepFrames(2);
    EXPECT_EQ(point.Object().Parent(), landingHolder);
    // A third boat finds the holder as the points' home again, so nothing of the two earlier ones
    // is left behind.
    SceneObject& next = SendBoat();
    StepFrames(3);
    EXPECT_EQ(Controller(next).BoatDefaultRoutePointsParent().front(), landingHolder);
}

// The boat is put away while its captain lives and is still aboard. He must be taken off it and
// put away himself, and the boat must forget his number, or its next life would start with two
// captains or a stale one.
TEST_F(BoatsTest, ABoatBackInThePoolTakesNoLivingCaptainIntoItsNextLife) {
    SceneObject& boat = SendBoat();
    StepFrames(3);
    const Ref<SceneObject> captain = Captain(boat).OrcCaptain();
    ASSERT_TRUE(captain);
    Network::Destroy(boat);
    StepFrames(2);
    EXPECT_FALSE(captain->IsActive()) << "The master has put him away";
    EXPECT_FALSE(captain->IsWithin(boat));
    EXPECT_EQ(Captain(boat).OrcCaptainViewID(), -1);
}

// Being told that it is docked has to place the boat by itself, without the boat having sailed
// there. The position is read with no frame stepped in between.
TEST_F(BoatsTest, AClientToldThatTheBoatIsDockedPutsItAtTheQuayAheadOfItsOwnSailing) {
    SceneObject& boat = SendBoat();
    Step(2);
    BoatController& controller = Controller(boat);
    // After two seconds it is still on the first leg, so the move to the quay below is a true
    // jump.
    ASSERT_EQ(boat.Get<RouteController>()->CurrentRoutePoint(), water[0]);
    // As the docked state and the harbour come in a joiner's first stream.
    controller.SetIsOnFire(false);
    controller.SetIsDocked(true);
    EXPECT_THAT(boat.Position(), IsNear(Quay, 0.01f));
    // The walker has to be moved along with the boat. Left on the first leg, it would sail that
    // leg again on leaving.
    EXPECT_EQ(boat.Get<RouteController>()->CurrentRoutePoint(), water[1]) << "Its walker is moved on to the quay";
    EXPECT_EQ(boat.Get<RouteController>()->NextRoutePoint(), water[2]);
    EXPECT_FALSE(boat.Get<EnemyMovementController>()->CanMove());
    // Ten more frames show that nothing pulls the boat back onto the curve.
    StepFrames(10);
    EXPECT_THAT(boat.Position(), IsNear(Quay, 0.01f));
}

TEST_F(BoatsTest, UnknownHarbourRoutePointAndCaptainNumbersAreIgnored) {
    SceneObject& boat = SendBoat();
    StepFrames(3);
    BoatController& controller = Controller(boat);
    const int harbourIndex = controller.HarborRoutePointIndex();
    const int captainView = Captain(boat).OrcCaptainViewID();
    // The three are a real route point without a harbour, a number past any in use and a negative
    // one. Each must leave both the harbour and the captain as they were.
    for (const int wrong : {water[0]->Index(), 100000, -7}) {
        controller.SetHarborRoutePointIndex(wrong);
        EXPECT_EQ(controller.HarborRoutePointIndex(), harbourIndex) << wrong;
        Captain(boat).SetOrcCaptainViewID(wrong);
        EXPECT_EQ(Captain(boat).OrcCaptainViewID(), captainView) << wrong;
    }
    // This number does belong to a networked object, but one of the wrong kind, so it is not
    // enough that the view exists.
    Captain(boat).SetOrcCaptainViewID(boat.Get<NetworkView>()->Id());
    EXPECT_EQ(Captain(boat).OrcCaptainViewID(), captainView) << "A boat is no captain";
}

// Asks for the damage that would be sent without dealing it, so the cases do not affect one
// another.
TEST_F(BoatsTest, HitsAreWeighedByTheirSpellAndCappedAtOneCrewMember) {
    SceneObject& boat = SendBoat();
    const BoatHitController& hits = *boat.Get<BoatHitController>();
    struct Case {
        AbilityType ability;
        float damage;
        float sent;
    };
    // The wooden boat burns at twice the damage and takes ice and plain arrows as they come.
    for (const Case& hit : {Case{AbilityType::FireArrow, 125, 100}, Case{AbilityType::None, 25, 25},
                            Case{AbilityType::HomingArrows, 25, 25}, Case{AbilityType::IceBolt, 30, 30},
                            Case{AbilityType::FireMeteorShower, 10, 20}, Case{AbilityType::None, -5, 0}}) {
        SimpleHitInfo info;
        info.AbilityType = hit.ability;
        info.Damage = hit.damage;
        EXPECT_EQ(hits.DamageOf(info), hit.sent) << ToText(hit.ability) << " " << hit.damage;
    }
}

// A fade lowers the volume of the source itself, so the full volume has to be kept apart from it.
// Both halves start a second fade while the first is running: one is then cancelled, the other is
// left to end.
TEST_F(BoatsTest, SwitchingASoundBackOnCancelsItsFadeAndOverlappingFadesDoNotCompound) {
    SceneObject& boat = SendBoat();
    StepFrames(3);
    BoatSoundManager& sounds = *boat.Get<BoatSoundManager>();
    AudioSource& sailing = *sounds.sailingAudioSource;
    ASSERT_TRUE(sailing.IsPlaying());
    // The full volume, read before any fade has touched it.
    const float volume = sailing.volume;

    sounds.ToggleSailingSound(false);
    Step(1.5f);
    EXPECT_LT(sailing.volume, volume * 0.7f);
    // This fade starts from a volume that is already lowered. If it took that for the full one,
    // switching the sound on in the next line would bring back too little.
    sounds.ToggleSailingSound(false);
    sounds.ToggleSailingSound(true);
    EXPECT_EQ(sailing.volume, volume);
    // Long enough for either fade to have run out, had it still been going. Its end would stop the
    // source and be noticed here.
    Step(3);
    EXPECT_TRUE(sailing.IsPlaying()) << "No earlier fade stops it";
    EXPECT_EQ(sailing.volume, volume);

    sounds.ToggleSailingSound(false);
    Step(1);
    sounds.ToggleSailingSound(false);
    Step(2.5f);
    // The second fade has stopped the source by now, and the volume is back at its full value
    // though nothing is playing.
    EXPECT_FALSE(sailing.IsPlaying());
    EXPECT_EQ(sailing.volume, volume) << "Restored for the next time it plays";
}

/// This client is the master of a boat, with another player in the room.
class BoatsTrustTest : public BoatsTest {
protected:
    // The order matters: the level must be loaded before the sea can be put in it, and the sea
    // must stand before the other player joins.
    BoatsTrustTest() : BoatsTest(Room::EnteredLater) {
        EnterOnline();
        BuildSea();
        second.emplace(OtherPlayer());
        Settle();
    }
    // Filled in the constructor's body, because the other player can join only once the room is
    // open.
    std::optional<WireClient> second;
};

// The other player calls the boat's remote methods directly, as a client of its own making could.
// What belongs to the master must have no effect, and hits must count without healing and without
// borrowing a name.
TEST_F(BoatsTrustTest, NobodyButTheMasterSendsABoatOnAndNoHitHealsOrSinksItInAnothersName) {
    SceneObject& boat = SendBoat();
    const int view = boat.Get<NetworkView>()->Id();
    ASSERT_TRUE(SailUntil([&] { return Controller(boat).Harbor(); }, 2));
    Step(2);
    const BoatMovement& movement = *boat.Get<BoatMovement>();
    // Progress, leg and health are noted before the calls, to be compared afterwards.
    const float t = movement.T();
    const Ref<RoutePoint> leg = movement.CurrentRoutePoint();
    const float health = Health(boat);

    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    CallFrom(*second, view, "RPCRetreat");
    // Obeyed, this call or the next would put the boat near the end of the leg after the quay.
    CallFrom(*second, view, "RPCBoatMovementSynchronize", 0.9f, water[2]->Index());
    CallFrom(*second, view, "RPCSynchronizeMovement", 0.9f, water[2]->Index());
    // A negative damage would add health. One that is not a number fails every comparison, so a
    // plain check against a limit would let it through and spoil the health for good.
    for (const float damage : {-50.0f, NotANumber, -std::numeric_limits<float>::infinity()}) {
        CallFrom(*second, view, "RPCGetHit", damage, 2);
    }
    Settle();
    EXPECT_EQ(Controller(boat).HarborRoutePointIndex(), water[1]->Index()) << "The landing points stay aboard";
    EXPECT_TRUE(RidesOn(*harbor->BoatRoutePoints().front(), boat));
    // The boat sails on by itself while the calls settle, so its progress may differ a little; its
    // leg and its health may not.
    EXPECT_NEAR(movement.T(), t, 0.2f);
    EXPECT_EQ(movement.CurrentRoutePoint(), leg);
    EXPECT_EQ(Health(boat), health);

    const int self = Network::LocalPlayer()->ActorNumber();
    for (int hit = 0; hit < 10 && Health(boat) > 0; ++hit) {
        // These hits are within the cap and do count, but they name the local player as the
        // hitter. The loop allows ten of them, 500 points in all.
        CallFrom(*second, view, "RPCGetHit", 50.0f, self);
        Settle();
    }
    EXPECT_EQ(Health(boat), 0);
    EXPECT_TRUE(Controller(boat).IsOnFire());
    // The boat sinks, yet the kill is credited to nobody: the name in the call does not match the
    // player who sent it.
    EXPECT_EQ(boat.Get<EnemyGetKilledController>()->KillerActorNumber, 0) << "Not in this player's name";
}

} // namespace
} // namespace Halvesk
