/*
 * Tests the horse-drawn carriage of the escort, first whole and then by its parts. The whole
 * carriage is spawned on a straight, level road in an offline room and driven through its
 * behaviour controller, while the tests watch horse, sound, health, clips and wheels follow.
 * Wheels, the horse's lean and the footing on terrain are tried on small hand-built objects, which
 * are moved by a known amount, or whose update is called directly, so that the expected angle or
 * height can be worked out on paper.
 */
#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/models/escort/CartModels.h"
#include "content/templates/escort/CartTemplates.h"
#include "coop/escort/CartController.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "coop/escort/carriage/CarriageCartBehaviourController.h"
#include "coop/escort/carriage/CarriageSoundController.h"
#include "coop/escort/carriage/CartAnimController.h"
#include "coop/escort/carriage/HorseAnimatorController.h"
#include "coop/escort/carriage/StayOnTerrainControllers.h"
#include "coop/escort/carriage/WheelRotators.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "enemies/curves/SplineCreator.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/SplineMovement.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/layers/LayerType.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "support/SceneTest.h"
#include "support/TemplatePool.h"

#include <numbers>

namespace Halvesk {
namespace {

/// Level ground of the terrain layer, as wide as `size`, its top at `height`.
SceneObject& AddGround(const Vector3& center, const Vector3& size, const Quaternion& tilt = {}) {
    // The box hangs below its origin by half its thickness, so the given centre lies on the top
    // face: with a thickness of 4 at height 0 the ground fills -4 to 0. A tilt turns the slab
    // about that same point, which therefore keeps its height.
    return Template("Ground",
                    [&](SceneObject& root) {
                        root.SetLayer(LayerType::terrain);
                        root.Add<Collider>(BoxShape{size}, Vector3{0, -size.y / 2, 0});
                    })
        .Instantiate(center, tilt);
}

/// An offline room before the match, with flat ground and a straight road along +Z.
class CarriageRoad : public SceneTest {
protected:
    static constexpr float RoadLength = 300;

    // The order matters. The room exists before the carriage is instantiated in it, and both route
    // points exist before the list of them is built. The carriage is then given its start point,
    // and one frame passes before a test begins.
    CarriageRoad() {
        SetUpCollisionMatrix();
        Network::SetOffline(true);
        Network::CreateRoom("Carriage");
        NewObject("Synchronizer").Add<OnJoinSynchronizerController>();
        match = Spawn([](SceneObject& root) {
                    root.Add<NetworkView>();
                    root.Add<PauseController>();
                    root.Add<WaveMatchController>();
                }).Get<WaveMatchController>();
        Scenes::OnSceneLoaded(Scenes::Active(), LoadMode::Single);
        // The slab is 340 long around z = 150, so it runs from -20 to 320 and the carriage has
        // ground under all its wheels at both ends of the road.
        AddGround({0, 0, RoadLength / 2}, {60, 4, RoadLength + 40});
        SceneObject& end = NewObject("RoadEnd", {0, 0, RoadLength});
        auto& last = end.Add<RoutePoint>();
        SceneObject& start = Spawn([&](SceneObject& root) {
            auto& spline = root.Add<SplineCreator>();
            // The control points come to lie at z = 0, 100, 200 and 300, which makes the curve a
            // straight line.
            for (int point = 0; point < 4; ++point) {
                spline.Spline.MovePoint(point, {0, 0, RoadLength * static_cast<float>(point) / 3}, false);
            }
            // The evenly spaced points derive from the control points, so they are worked out
            // after the last of those has been moved.
            spline.Spline.UpdateEvenlySpacedPoints();
            auto& point = root.Add<RoutePoint>();
            point.splineCreator = spline;
            point.allNextRoutePoints = {last};
        });
        RoutePoint::InitializeAllRoutePointsList();
        carriage = Network::InstantiateRoomObject(CarriageCartTemplate().Name(), {});
        behaviour = carriage->Get<CarriageCartBehaviourController>();
        behaviour->Initialize(start.Get<RoutePoint>(), {});
        StepFrames();
    }

    // Members are initialized before the constructor's body runs, so the pool already holds the
    // template when the body asks for the carriage by name.
    TemplatePool pool{{CarriageCartTemplate()}};
    Ref<WaveMatchController> match;
    Ref<SceneObject> carriage;
    Ref<CarriageCartBehaviourController> behaviour;
};

TEST_F(CarriageRoad, RollsWithTheHorseWalkingAndStopsWithItsRumbleFadingOut) {
    const Ref<HorseAnimatorController> horse = carriage->Get<HorseAnimatorController>();
    const Ref<CarriageSoundController> sounds = carriage->Get<CarriageSoundController>();
    const Ref<RouteController> route = carriage->Get<RouteController>();
    // The walking clip is paced by the carriage's speed: a normal speed of 3 plays it at its own
    // rate, and 6 would play it twice as fast.
    EXPECT_NEAR(horse->animator->GetFloat(HorseAnimatorController::walkSpeedMultiplier),
                carriage->Get<EnemyMovementController>()->normalSpeed / 3, 1e-5f);

    behaviour->StartCart();
    Step(10);
    EXPECT_TRUE(horse->IsWalking());
    EXPECT_TRUE(sounds->carriageMoveSound.audioSource->IsPlaying());
    // More than 15 in ten seconds means an average above 1.5 a second, so the carriage really
    // rolls and does not just play its clip and sound.
    EXPECT_GT(carriage->Position().z, 15);
    // The horse's head leads: it has come that much further than the carriage's walker.
    const float walker =
        route->CurrentDistanceOnSpline - behaviour->splineFollowerMovementProcessor->distanceToFollowedPoint;
    // The route's distance belongs to the point that the walker follows, so the gap to it is taken
    // off first. With the point at 20 and a gap of 2 the walker is at 18, and the reached distance
    // is 18 plus the way to the horse.
    EXPECT_NEAR(behaviour->ReachedDistance() - walker, behaviour->DistanceToHorseTransform(), 1e-4f);
    // Keeps the check above from passing with a lead of zero.
    EXPECT_GT(behaviour->DistanceToHorseTransform(), HorseBuild::HoofBase / 2);

    behaviour->GroundCart();
    // No time passes between the call and these checks: the horse stops walking at once, whereas
    // the rumble has only begun to fade.
    EXPECT_FALSE(horse->IsWalking());
    EXPECT_TRUE(sounds->IsFadingCarriageMoveSound());
    Step(3);
    EXPECT_FALSE(sounds->IsFadingCarriageMoveSound());
    EXPECT_FALSE(sounds->carriageMoveSound.audioSource->IsPlaying());
    // Taken after the three seconds of fading, so the comparison a second later shows a carriage
    // at rest, whatever way it still made while stopping.
    const float stopped = carriage->Position().z;
    Step(1);
    EXPECT_NEAR(carriage->Position().z, stopped, 0.01f);

    // Starting again brings the rumble back at its own volume.
    behaviour->StartCart();
    // The fade has turned the volume down, so starting must restore it, and at once, since no
    // frame has passed.
    EXPECT_EQ(sounds->carriageMoveSound.audioSource->volume, 0.3f);
}

TEST_F(CarriageRoad, AttackersStandClearOfTheHorsesHead) {
    const SceneObject& muzzle = *carriage->Get<CarriageReferencesSetter>()->carriageReferencesPC.horseTransform;
    const std::vector<Ref<EnemySlotInfo>> slots = carriage->GetAllInChildren<EnemySlotInfo>();
    // The exact number also keeps the loop below from passing without a slot to look at.
    ASSERT_EQ(slots.size(), 12u);
    // An orc's half width and the reach of its swing, beside the head's own half width.
    constexpr float Clearance = 1.5f;
    for (const Ref<EnemySlotInfo>& slot : slots) {
        // An attacker ends up at the last route point of its slot, so that is the place to
        // measure. Heights are dropped, because a raised muzzle would make the gap look larger
        // than it is on the ground.
        const SceneObject& stand = *slot->RoutePoints().back();
        EXPECT_GT(Distance(Flat(stand.Position()), Flat(muzzle.Position())), Clearance) << stand.Path();
    }
}

TEST_F(CarriageRoad, ABlowShakesItAndItsDeathBreaksItAndStopsTheRollingWheels) {
    behaviour->StartCart();
    Step(2);
    const Ref<CartAttackTargetController> target = carriage->Get<CartAttackTargetController>();
    const Ref<CartAnimController> clips = carriage->Get<CartAnimController>();
    const Ref<HealthStateController> health = carriage->Get<HealthStateController>();
    int hits = 0;
    // Declared after the counter that the handler writes to, so the listener is destroyed first.
    const Referable listener;
    target->OnGetHit.Add(&listener, [&] { ++hits; });

    target->GetHit({.Damage = 40, .AttackerPosition = carriage->Position() + Vector3{5, 0, 0}});
    EXPECT_EQ(health->CurrentHealthPoints(), health->FullHealthPoints() - 40);
    EXPECT_EQ(hits, 1);
    // The animator needs frames to take up the clip. The shudder plays on layer 1, and either of
    // the two clips will do.
    StepFrames(2);
    const int shudder = clips->animator->CurrentState(1).nameHash;
    EXPECT_TRUE(shudder == CartAnimController::getHit1 || shudder == CartAnimController::getHit2);

    const Ref<WheelRotator> wheel = carriage->GetInChildren<WheelRotator>();
    ASSERT_TRUE(wheel->CanRotate());
    // Far more than the health left after the first blow, so this one is bound to destroy the
    // carriage.
    target->GetHit({.Damage = 1e6f, .AttackerPosition = {}});
    EXPECT_TRUE(clips->IsDestroyed());
    EXPECT_FALSE(wheel->CanRotate());
    // Read right after the blow and compared exactly a second later: the wheels must stand still
    // from that moment and not run down slowly.
    const Quaternion still = wheel->Object().LocalRotation();
    Step(1);
    EXPECT_EQ(wheel->Object().LocalRotation(), still);
    EXPECT_TRUE(clips->animator->CurrentState().Is("Destroyed"));
}

TEST_F(CarriageRoad, ThePartsOfAPausedCarriageKeepTheirPoses) {
    behaviour->StartCart();
    Step(3);
    // No time passes in frames at scale 0, so a speed worked out as distance over time would
    // divide by zero. A rotation built on that would no longer be finite, which the checks after
    // the pause would show.
    Time::SetScale(0);
    StepFrames(5);
    Time::SetScale(1);
    for (const Ref<SceneObject>& part : {carriage->GetInChildren<CarriageDifferentialController>()->leftWheel,
                                         carriage->GetInChildren<CarriageDifferentialController>()->rightWheel}) {
        EXPECT_TRUE(IsFinite(part->Forward()));
        EXPECT_TRUE(IsFinite(part->Up()));
    }
}

using Wheels = SceneTest;

TEST_F(Wheels, ARollingWheelTurnsOnceForEachCircumferenceItTravels) {
    SceneObject& axle = NewObject("Axle");
    SceneObject& hub = axle.AddChild("Wheel", {0, 0.5f, 0});
    const Ref<WheelRotator> rotator = Spawn([&](SceneObject& root) {
                                          auto& wheel = root.Add<WheelRotator>();
                                          wheel.wheelTransform = hub;
                                          wheel.wheelHelper = axle.AddChild("Helper", {0, 0.5f, 0});
                                          wheel.wheelGroundTouchPoint = axle.AddChild("Touch");
                                      }).Get<WheelRotator>();
    // The radius is the height of the wheel over the point where it touches the ground, 0.5 here,
    // so the circumference is 2 * pi * 0.5 = pi.
    EXPECT_NEAR(rotator->WheelCircumference(), std::numbers::pi_v<float>, 1e-5f);
    const Vector3 top = hub.TransformDirection(Axis::Up);
    // A quarter of the circumference must give a quarter turn, which brings the top of the wheel
    // to the front.
    axle.Move(Axis::Forward * (std::numbers::pi_v<float> / 4));
    StepFrames();
    EXPECT_THAT(hub.TransformDirection(Axis::Up), IsNear(Axis::Forward, 0.001f)) << "a quarter turn, top forward";

    // The event is raised by hand, as no cart exists here. Moving on by 1 would turn a rolling
    // wheel by about 115 degrees, so an unchanged direction shows that it has stopped.
    CartController::OnCartDied();
    axle.Move(Axis::Forward * 1);
    StepFrames();
    EXPECT_THAT(hub.TransformDirection(Axis::Up), IsNear(Axis::Forward, 0.001f));
    // The top did not point forward at the start, so the first check can only have passed because
    // the wheel turned.
    EXPECT_NE(top, Axis::Forward);
}

TEST_F(Wheels, DifferentialWheelsTurnAtTheirOwnPaceAndNotInAPausedFrame) {
    NewObject("Synchronizer").Add<OnJoinSynchronizerController>();
    SceneObject& carriage = Spawn([](SceneObject& root) {
        root.Add<NetworkView>();
        auto& movement = root.Add<EnemyMovementController>();
        movement.routeController = root.Add<RouteController>();
        movement.movementProcessor = root.Add<SplineSimpleMovementProcessor>();
    });
    EnemyMovementController& movement = *carriage.Get<EnemyMovementController>();
    SceneObject& outer = carriage.AddChild("Outer", {2, 1, 0}, Euler(0, -90, 0));
    SceneObject& inner = carriage.AddChild("Inner", {-2, 1, 0}, Euler(0, -90, 0));
    const Ref<CarriageDifferentialController> differential = Spawn([&](SceneObject& root) {
                                                                 auto& wheels =
                                                                     root.Add<CarriageDifferentialController>();
                                                                 wheels.leftWheel = inner;
                                                                 wheels.rightWheel = outer;
                                                                 wheels.rotationSpeedFactor = 1;
                                                                 wheels.carriageMovementcontroller = movement;
                                                             }).Get<CarriageDifferentialController>();
    ASSERT_TRUE(differential);

    // A turn to the left about the inner wheel's side: the outer wheel travels twice as far.
    carriage.RotateAround({-6, 0, 0}, Axis::Up, -2);
    StepFrames();
    // The pivot is at x = -6, so the wheels at 2 and -2 are 8 and 4 away from it. Two degrees
    // carry them about 0.28 and 0.14, and their angles, measured from the pose they were built
    // with, must keep that ratio.
    const float outerTurn = Angle(outer.LocalRotation(), Euler(0, -90, 0));
    const float innerTurn = Angle(inner.LocalRotation(), Euler(0, -90, 0));
    // A wheel that had not turned would make the division below meaningless.
    EXPECT_GT(innerTurn, 0);
    EXPECT_NEAR(outerTurn / innerTurn, 2, 0.05f);

    Time::SetScale(0);
    StepFrames(3);
    Time::SetScale(1);
    EXPECT_TRUE(IsFinite(outer.Forward()));
    EXPECT_TRUE(IsFinite(inner.Up()));
}

using Horse = SceneTest;

TEST_F(Horse, LeansIntoATurnAsAShareOfTheLargestTurnAndEasesBack) {
    NewObject("Synchronizer").Add<OnJoinSynchronizerController>();
    SceneObject& carriage = Spawn([](SceneObject& root) {
        root.Add<NetworkView>();
        auto& movement = root.Add<EnemyMovementController>();
        movement.routeController = root.Add<RouteController>();
        movement.movementProcessor = root.Add<SplineSimpleMovementProcessor>();
        movement.rotationSpeed = 45;
        auto& horse = root.Add<HorseAnimatorController>();
        horse.animator = AddHorseFigure(root).animator;
        horse.carriageMovementController = movement;
    });
    EnemyMovementController& movement = *carriage.Get<EnemyMovementController>();
    HorseAnimatorController& horse = *carriage.Get<HorseAnimatorController>();
    StepFrames();

    // The turn in a single frame that counts as a full lean. It depends on the frame's length, so
    // it is read after a frame has run: at 45 degrees a second and 90 frames a second it is half a
    // degree times the multiplier.
    const float largest = movement.RotationSpeed() * Time::Delta() * HorseAnimatorController::maxAngleMultiplier;
    // Feeds the same turn again and again without stepping the game, so the frame's length, and
    // with it the largest turn, stays the same for the whole test.
    const auto turnFor = [&](float degrees, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            horse.AdjustAnimatorToCurrentRotationChange(Axis::Forward, Euler(0, degrees, 0) * Axis::Forward);
        }
        return horse.AnimatorRotationSpeed();
    };
    struct Case {
        float degrees;
        float target;
    };
    // The lean is the turn divided by the largest one and held between -1 and 1: three times the
    // largest still gives 1, and half of it to the left gives -0.5.
    for (const auto& [degrees, target] : {Case{largest, 1}, {largest * 3, 1}, {-largest, -1}, {-largest / 2, -0.5f}}) {
        // Lets the lean settle at zero first, so that no case starts from the lean of the one
        // before.
        turnFor(0, 5000);
        EXPECT_NEAR(turnFor(degrees, 5000), target, 0.03f) << degrees << " degrees";
        EXPECT_EQ(horse.animator->GetFloat(HorseAnimatorController::rotationSpeedAnimatorHash),
                  horse.AnimatorRotationSpeed());
    }
    // A carriage that stands still turns nothing, and the lean eases back.
    movement.SpeedMultiplier = 0;
    // The last case has left a lean of about -0.5. The 5 degrees fed in from here must count for
    // nothing, so 30 frames bring it nearer to zero and 5000 bring it there.
    const float leaning = horse.AnimatorRotationSpeed();
    const float eased = turnFor(5, 30);
    EXPECT_LT(std::abs(eased), std::abs(leaning));
    EXPECT_NEAR(turnFor(5, 5000), 0, 0.03f);
}

using Footing = SceneTest;

TEST_F(Footing, ABodySitsOnItsHigherBackWheelPitchedWithTheGroundAndKeepsItsPoseOverAHole) {
    SetUpCollisionMatrix();
    // A slope that rises 1 in 4 towards +Z, ending at z = 20.
    const Quaternion rise = Euler(-Degrees(std::atan(0.25f)), 0, 0);
    AddGround({0, 0, 0}, {20, 2, 40}, rise);
    StepFrames();
    SceneObject& body = NewObject("Body", {0, 3, 0});
    auto& footing = body.Add<FourSupportPointsVerticalObjectStayOnTerrainController>();
    // High enough that the limit on turning does not hold the body back in the few steps below.
    footing.maxRotationSpeed = 1000;
    footing.backOnTerrainLeft = body.AddChild("BL", {-1, 0, 0});
    footing.backOnTerrainRight = body.AddChild("BR", {1, 0, 0});
    footing.frontOnTerrainLeft = body.AddChild("FL", {-1, 0, 4});
    footing.frontOnTerrainRight = body.AddChild("FR", {1, 0, 4});
    footing.backCenter = body.AddChild("Back");
    footing.frontCenter = body.AddChild("Front", {0, 0, 4});
    // The support points are children of the body, so a correction moves them as well and the next
    // round measures from new places. Several rounds let height and pitch settle together.
    for (int step = 0; step < 5; ++step) {
        footing.StayOnTerrain(1);
    }
    // The slope passes through height 0 at z = 0, where the back wheels are, so the body has come
    // down from 3 to 0. Its forward direction must climb 1 for every 4, like the ground.
    EXPECT_NEAR(body.Position().y, 0, 0.02f);
    EXPECT_NEAR(Angle(body.Forward(), Normalized(Vector3{0, 1, 4})), 0, 0.5f);

    // Over the end of the ground one front ray finds nothing within its reach: the body stays as it is.
    const Pose before = body.WorldPose();
    // The tilted ground ends at about z = 19.4. The move takes the front points to about 21.4,
    // past that end, while the back ones at 17.5 are still short of it.
    body.Move(Axis::Forward * 17.5f);
    // Taken after the move, so the comparison shows only what the footing itself did. The rotation
    // can be compared with the one from before, because a move does not turn the body.
    const Vector3 moved = body.Position();
    footing.StayOnTerrain(1);
    EXPECT_THAT(body.Position(), IsNear(moved));
    EXPECT_LT(Angle(body.Rotation(), before.rotation), 0.01f);
}

TEST_F(Footing, AnAxleRollsWithTheGroundUnderItsWheelsAndPointsAtItsJoint) {
    SetUpCollisionMatrix();
    // Ground that falls 1 in 4 to the right.
    AddGround({0, 0, 0}, {40, 2, 40}, Euler(0, 0, -Degrees(std::atan(0.25f))));
    StepFrames();
    SceneObject& axle = NewObject("Axle", {0, 3, 0});
    auto& footing = axle.Add<TwoSupportPointsConnectedObjectStayOnTerrainController>();
    footing.maxRotationSpeed = 1000;
    footing.leftSupportPoint = axle.AddChild("Left", {-2, 0, 0});
    footing.rightSupportPoint = axle.AddChild("Right", {2, 0, 0});
    footing.joint = NewObject("Joint", {0, 0, 5});
    // The ends of the axle move with it, so here too several rounds are needed until it lies along
    // the ground.
    for (int step = 0; step < 5; ++step) {
        footing.StayOnTerrain(1);
    }
    // The slope runs through height 0 under the middle of the axle, so the higher left and the
    // lower right end balance out there.
    EXPECT_NEAR(axle.Position().y, 0, 0.05f);
    EXPECT_GT(axle.Up().y, 0.9f);
    // Lying fully along the slope, the right direction has a y of about -0.24, so the bound asks
    // for well over half of the roll.
    EXPECT_LT(axle.Right().y, -0.15f) << "its right end lower, with the ground";
    // The joint is straight ahead at z = 5. The direction is flattened first, so that the axle's
    // tilt does not count as pointing away from it.
    EXPECT_NEAR(Angle(Flat(axle.Forward()), Axis::Forward), 0, 1);
}

} // namespace
} // namespace Halvesk
