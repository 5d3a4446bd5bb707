/*
 * Shoots fast, thin arrows at colliders and reads their contact logs, positions and velocities
 * afterwards. The tests get their arrows from one helper, which gives each a swept body, a contact
 * log and a handler that makes it stick where it hits. A test that needs other behaviour changes
 * the handler or the body through the returned references before it runs time forward. Expected
 * values are worked out from the launch speed, the gravity and the places of the targets.
 */
#include "platform/math/Random.h"
#include "platform/physics/ContactLog.h"
#include "platform/system/Frame.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;

constexpr float ArrowSpeed = 170;

class ProjectileTest : public SceneTest {
protected:
    // The body and the log are components of the object, so these references end with it.
    struct Arrow {
        SceneObject& object;
        RigidBody& body;
        ContactLog& log;
    };

    /// It sticks in the first solid, as the game's do.
    static Arrow Shoot(const Vector3& from, const Vector3& velocity) {
        SceneObject& object = NewObject("Arrow", from);
        object.SetRotation(FromToRotation(Axis::Right, velocity));
        // The box runs from -1.4 to 0 along x, so the object's position is the arrow's tip. The
        // expected impact points rely on this.
        auto& collider = object.Add<Collider>(BoxShape{{1.4f, 0.03f, 0.03f}}, Vector3{-0.7f, 0, 0});
        Arrow arrow{object, object.Add<RigidBody>(), object.Add<ContactLog>()};
        arrow.body.collisionMode = CollisionMode::Swept;
        arrow.body.velocity = velocity;
        // The capture binds to the body itself and not to the local Arrow, which is gone once this
        // returns.
        arrow.log.onCollision = [&body = arrow.body, &collider](const Collision&) {
            body.SetKinematic(true);
            collider.SetEnabled(false);
        };
        return arrow;
    }

    static Collider& AddPane(const char* name, float x) {
        return NewObject(name, {x, 0, 0}).Add<Collider>(BoxShape{{0.02f, 20, 20}});
    }
};

TEST_F(ProjectileTest, NeverPassesThroughThinTargetsMovingOrNot) {
    struct Target {
        const char* name;
        Shape shape;
        bool isTrigger;
    };
    const std::array<Target, 5> targets = {{{"bone", CapsuleShape{0.05f, 0.8f}, false},
                                            {"knuckle", SphereShape{0.05f}, false},
                                            {"wall", BoxShape{{3, 0.01f, 3}}, false},
                                            {"sheet", SquareMesh(30), false},
                                            {"thin trigger", BoxShape{{3, 0.01f, 3}}, true}}};
    RandomSource random(7);
    for (const Target& kind : targets) {
        int misses = 0;
        for (int shot = 0; shot < 1000; ++shot) {
            const Vector3 meeting = random.InsideUnitSphere() * 200;
            // Even shots have a still target, odd ones a drifting one.
            const Vector3 drift = shot % 2 == 0 ? Vector3{} : random.Direction() * random.Range(1.0f, 20.0f);
            const Vector3 velocity = random.Direction() * ArrowSpeed;
            const float flightTime = random.Range(0.03f, 0.12f);

            // Target and arrow are both set back from one meeting point by the way they make in
            // the flight time. With 0.1 s the arrow starts 17 back along its velocity and about
            // 0.05 higher, which gravity takes away again by the time it arrives.
            SceneObject& target = NewObject("Target", meeting - drift * flightTime);
            target.SetRotation(random.Rotation());
            target.Add<Collider>(kind.shape).SetTrigger(kind.isTrigger);
            const Vector3 drop = Physics::Gravity * (flightTime * flightTime / 2);
            const Arrow arrow = Shoot(meeting - velocity * flightTime - drop, velocity);
            // Placed once where it starts, so that its first step already counts as motion.
            Physics::Raycast({}, Axis::Up, 1);
            for (int step = 0; step < 8; ++step) {
                target.Move(drift * Time::FixedStep);
                RunFrame(Time::FixedStep);
            }
            // One line of either sort will do, since a trigger is entered and a solid is hit.
            misses += arrow.log.lines.empty() ? 1 : 0;
            // Both go at once, so that the next shot cannot meet leftovers.
            arrow.object.DestroyNow();
            target.DestroyNow();
        }
        EXPECT_EQ(misses, 0) << kind.name;
    }
}

TEST_F(ProjectileTest, MissesWhatItPassesClosely) {
    // The bone's surface is 0.08 - 0.05 = 0.03 from the line of flight and the arrow's side 0.015,
    // which leaves a gap of 0.015. Gravity pulls along the bone and does not change it.
    NewObject("Bone", {10, 0, 0.08f}).Add<Collider>(CapsuleShape{0.05f, 2});
    const Arrow arrow = Shoot({}, {ArrowSpeed, 0, 0});
    Step(0.2f);
    EXPECT_THAT(arrow.log.lines, testing::IsEmpty());
}

TEST_F(ProjectileTest, MeetsThingsInPathOrderAndStandsAtTheImpact) {
    // Created from far to near, so that the order of creation cannot pass for the order along the
    // path.
    AddPane("Behind", 3);
    AddPane("Wall", 2.5f);
    AddPane("Second", 2).SetTrigger();
    AddPane("First", 1).SetTrigger();
    const Arrow arrow = Shoot({}, {ArrowSpeed, 0, 0});
    Collision seen;
    // The capture copies the sticking handler before the assignment replaces it. Without that call
    // the arrow would not stay at the wall.
    arrow.log.onCollision = [&, stick = arrow.log.onCollision](const Collision& collision) {
        seen = collision;
        stick(collision);
    };
    Step(0.1f);

    EXPECT_THAT(arrow.log.lines, ElementsAre("enter First", "stay First", "enter Second", "stay Second", "hit Wall"));
    // The wall's front is at 2.5 - 0.01, half its thickness before its middle.
    EXPECT_THAT(arrow.object.Position(), IsNear({2.49f, 0, 0}, 0.01f));
    EXPECT_THAT(seen.LastPoint().point, IsNear({2.49f, 0, 0}, 0.03f));
    EXPECT_THAT(seen.LastPoint().normal, IsNear(Axis::Left, 0.02f));
    // The arrow flies about 0.015 s to the wall, in which gravity adds some 0.14 downwards; the
    // tolerance covers that.
    EXPECT_THAT(seen.relativeVelocity, IsNear({-ArrowSpeed, 0, 0}, 0.3f));
}

TEST_F(ProjectileTest, HitsBonesThatATriggerSwitchesOnInTheSameStep) {
    SceneObject& orc = NewObject("Orc", {2, 0, 0});
    orc.Add<Collider>(SphereShape{1}).SetTrigger();
    // The trigger begins at x = 1 and the bone at 1.95. The arrow needs less than 0.006 s from one
    // to the other.
    auto& bone = orc.AddChild("Bone").Add<Collider>(CapsuleShape{0.05f, 1});
    bone.SetEnabled(false);
    orc.Add<ContactLog>().onTrigger = [&](Collider&) { bone.SetEnabled(true); };

    const Arrow arrow = Shoot({}, {ArrowSpeed, 0, 0});
    Step(0.1f);
    EXPECT_THAT(arrow.log.Changes(), ElementsAre("enter Orc", "hit Bone"));
}

TEST_F(ProjectileTest, ContactsThatDoNotStopItLeaveItsParabolaAlone) {
    NewObject("Head").Add<Collider>(SphereShape{0.4f});
    AddPane("Veil", 5);
    // It starts in the middle of the head, so it is in contact from the beginning.
    const Arrow grazing = Shoot({}, {60, 10, 0});
    grazing.log.onCollision = nullptr;
    // The twin flies 50 to the side, well past the veil, which reaches only 10 from its middle.
    const Arrow free = Shoot({0, 0, 50}, {60, 10, 0});
    for (int step = 0; step < 50; ++step) {
        RunFrame(Time::FixedStep);
    }

    EXPECT_THAT(grazing.log.lines, ElementsAre("hit Head", "leave Head", "hit Veil", "leave Veil"));
    EXPECT_THAT(grazing.object.Position(), IsNear(free.object.Position() - Vector3{0, 0, 50}, 0.01f));
    // Nothing slows it along x, so the distance gives the time flown.
    const float time = free.object.Position().x / 60;
    EXPECT_NEAR(free.object.Position().y, 10 * time - 9.81f * time * time / 2, 0.01f);
}

TEST_F(ProjectileTest, IsSeenToFlyEvenlyBetweenStepsWhileGameCodeTurnsIt) {
    const Arrow arrow = Shoot({}, {90, 0, 0});
    StepFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = arrow.object.Position().x;
        arrow.object.SetRotation(FromToRotation(Axis::Right, arrow.body.velocity));
        StepFrames();
        // At 90 a second, a frame of a ninetieth of a second makes 1.
        EXPECT_NEAR(arrow.object.Position().x - before, 1, 0.01f);
    }
}

TEST_F(ProjectileTest, PushesTheLooseBodyThatStopsItAndSurvivesBeingDestroyedByIt) {
    SceneObject& crate = NewObject("Crate", {3, 0, 0});
    crate.Add<Collider>();
    auto& crateBody = crate.Add<RigidBody>();
    crateBody.useGravity = false;
    const Arrow arrow = Shoot({}, {100, 0, 0});
    arrow.body.mass = 0.05f;
    // The arrow is destroyed while its collision is still being told, and the crate must keep its
    // push all the same.
    crate.Add<ContactLog>().onCollision = [](const Collision& collision) { collision.object->DestroyNow(); };
    Step(0.1f);
    // The two share the momentum of 100 * 0.05 = 5 over a mass of 1.05, which gives about 4.76.
    EXPECT_NEAR(crateBody.velocity.x, 100 * 0.05f / 1.05f, 0.05f);
}

} // namespace
} // namespace Halvesk
