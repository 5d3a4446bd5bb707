/*
 * Lets small scenes run and measures where bodies end up, how fast they move and what contacts
 * they report. The fixture lays a flat ground at height 0 under every test, and AddBody gives an
 * object its collider and body. Expected figures come from simple mechanics, with tolerances for
 * the solver's error.
 */
#include "platform/math/Random.h"
#include "platform/physics/ContactLog.h"
#include "platform/physics/Joint.h"

#include <malloc.h>

namespace Halvesk {
namespace {

class BodyTest : public SceneTest {
protected:
    // The center shifts the shape away from the object's origin, and the body's center of mass
    // goes with it.
    static RigidBody& AddBody(SceneObject& object, Shape shape = BoxShape{}, const Vector3& center = {}) {
        object.Add<Collider>(std::move(shape), center);
        return object.Add<RigidBody>();
    }

    Collider& ground = NewObject("Ground").Add<Collider>(SquareMesh(100));
};

TEST_F(BodyTest, LandsReportsTheImpactRestsAndFallsOnWhenTheGroundGoes) {
    SceneObject& crate = NewObject("Crate", {3, 5.5f, 7});
    // The collider sits on a child and the body on its parent. The collision must still reach the
    // parent and name the child's collider.
    auto& shell = crate.AddChild("Shell").Add<Collider>();
    crate.Add<RigidBody>().mass = 2;
    std::optional<Collision> landing;
    // value_or keeps the first collision, so later bounces do not replace the landing.
    crate.Add<ContactLog>().onCollision = [&](const Collision& collision) { landing = landing.value_or(collision); };
    Step(5);

    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->ownCollider, &shell);
    // The crate falls 5 units, from 5.5 to 0.5, and the square root of 2 * 9.81 * 5 is about 9.9.
    // The sign is positive because the ground is seen from the crate.
    EXPECT_THAT(landing->relativeVelocity, IsNear({0, 9.9f, 0}, 0.4f));
    EXPECT_THAT(landing->FirstPoint().normal, IsNear(Axis::Up, 0.05f));
    EXPECT_GT(landing->impulse.y, 5);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);

    ground.SetEnabled(false);
    Step(1);
    // A body at rest has to notice that its support is gone. One second of free fall is about 4.9
    // units, well past -3.
    EXPECT_LT(crate.Position().y, -3);
}

TEST_F(BodyTest, FastDebrisNeverFallsThroughTheGround) {
    // A fixed seed gives the same pieces in every run.
    RandomSource random(3);
    std::vector<Ref<SceneObject>> pieces;
    for (int i = 0; i < 60; ++i) {
        SceneObject& piece = NewObject("Piece", {random.Range(-9.0f, 9.0f), random.Range(1.0f, 9.0f), 0});
        piece.SetRotation(random.Rotation());
        // At about 80 units a second a piece covers many times its longest side of 0.3 between
        // steps, enough to skip a thin ground unless the path is checked.
        AddBody(piece, BoxShape{{0.1f, 0.3f, 0.2f}}).velocity = Vector3{0, -80, 0} + random.Direction() * 8;
        pieces.emplace_back(piece);
    }
    // They shrink away as the game's fragments do, which changes their shapes in every frame.
    for (int frame = 0; frame < 180; ++frame) {
        // The first ten pieces take turns, shrinking from full size to about a tenth.
        pieces[frame % 10]->SetLocalScale(1 - static_cast<float>(frame) / 200);
        StepFrames();
    }
    for (const Ref<SceneObject>& piece : pieces) {
        EXPECT_GT(piece->Position().y, -0.05f);
    }
}

TEST_F(BodyTest, ForcesActByMassAndLever) {
    RigidBody& body = AddBody(NewObject("Plank", {0, 10, 0}), BoxShape{}, {2, 0, 0});
    body.useGravity = false;
    body.mass = 4;
    // The center of mass is at x = 2, so the lever is 0.5. The impulse gives 8 / 4 = 2 along z and
    // a turn of -0.5 * 8 = -4, which the cube's inertia of 4 / 6 makes -6.
    body.AddForceAt({0, 0, 8}, {2.5f, 10, 0}, ForceMode::Impulse);
    // At 5 of 10 units the push is halved to 200. On a mass of 4 during one step of 0.02 seconds
    // that adds 1 upwards.
    body.AddExplosionForce(400, {2, 5, 0}, 10);
    Step(0.05f);
    EXPECT_THAT(body.velocity, IsNear({0, 1, 2}));
    EXPECT_THAT(body.angularVelocity, IsNear({0, -6, 0}, 0.1f));
}

TEST_F(BodyTest, NestedBonesOnJointsHangTogetherWithinTheirLimits) {
    SceneObject& beam = NewObject("Beam", {0, 10, 0});
    // The beam is kinematic, so it holds its place and carries the chain.
    Ref<RigidBody> above = beam.Add<RigidBody>(RigidBody::Kinematic);
    std::vector<Ref<SceneObject>> bones;
    for (const float limit : {180.0f, 20.0f}) {
        SceneObject& bone = above->Object().AddChild("Bone", {bones.empty() ? 0 : 2, 0, 0});
        auto& joint = bone.Add<Joint>();
        // The joint gets the body above, and above becomes this bone's new body, ready for the
        // next round.
        joint.connectedBody = std::exchange(above, AddBody(bone, CapsuleShape{0.2f, 2, Along::X}, {1, 0, 0}));
        joint.limits = {0, 0, limit};
        above->angularDrag = above->drag = 1;
        bones.emplace_back(bone);
    }
    for (int frame = 0; frame < 900; ++frame) {
        StepFrames();
        ASSERT_THAT(bones[0]->Position(), IsNear(beam.Position(), 0.15f));
        ASSERT_THAT(bones[1]->LocalPosition(), IsNear({2, 0, 0}, 0.15f));
        // The limit is 20 degrees; the rest is room for the joint to give while swinging.
        ASSERT_LT(Angle(bones[1]->LocalRotation(), Quaternion{}), 28);
    }
    // The first bone turns freely and ends up hanging straight down, so the second starts 2 below
    // the beam, at 10 - 2 = 8.
    EXPECT_THAT(bones[1]->Position(), IsNear({0, 8, 0}, 0.2f));

    // With the upper bone held still, the fall that follows can only come from switching off the
    // lower joint.
    bones[0]->Get<RigidBody>()->SetKinematic(true);
    Step(0.1f);
    bones[1]->Get<Joint>()->SetEnabled(false);
    Step(3);
    EXPECT_LT(bones[1]->Position().y, 2.5f);
}

TEST_F(BodyTest, AWorldBuiltAgainAndAgainHoldsNoMoreMemoryThanAtFirst) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer's allocator keeps books of its own, which the heap's figures do not show";
#endif
#endif
    // Counts both blocks from the heap proper and large ones mapped separately, since growth could
    // show in either.
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    RandomSource random(5);
    std::size_t settled = 0;
    for (int round = 0; round < 12; ++round) {
        std::vector<Ref<SceneObject>> objects;
        for (int i = 0; i < 24; ++i) {
            objects.emplace_back(NewObject("Tile", {static_cast<float>(i) * 3, 0.5f, 0}));
            objects.back()->Add<Collider>();
        }
        SceneObject& crate = NewObject("Crate", {static_cast<float>(random.Range(0, 24)) * 3, 2, 0});
        AddBody(crate, BoxShape{Vector3{0.5f}});
        objects.emplace_back(crate);
        Step(1);
        // The tile's top is at 1 and the crate is 0.5 high, so its middle rests at 1.25.
        EXPECT_NEAR(crate.Position().y, 1.25f, 0.05f);
        // As at a level load, the colliders' records change hands.
        while (!objects.empty()) {
            // Swapping a random object to the end destroys them in mixed order without shifting
            // the others.
            std::swap(random.Pick(objects), objects.back());
            objects.back()->Destroy();
            objects.pop_back();
        }
        StepFrames();
        // The first rounds fill the lists that all later ones reuse.
        if (round == 1) {
            settled = heapInUse();
        }
    }
    // Ten more rounds have to leave the figure exactly the same, so even a small block kept per
    // round would show.
    EXPECT_EQ(heapInUse(), settled);
}

} // namespace
} // namespace Halvesk
