/*
 * Checks what trigger volumes report to both sides and what rays and overlaps find. The trigger
 * tests share one scene, a trigger sphere at the origin and a kinematic hand that waits outside
 * it, each with a log. They move, scale, switch or retag one of the two, run some time and compare
 * the logs. The query tests build their own scenes and ask without running time, since a query has
 * to see the scene as it is at that moment.
 */
#include "platform/physics/ContactLog.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The members are initialised in the order they are declared, so an object must stand above its
// own components. The hand's surface begins at 3 - 0.2 = 2.8 and the zone ends at 1, so at first
// they are apart.
class TriggerTest : public SceneTest {
protected:
    // This runs after the members are made, so the hand already has its collider when the body
    // joins it.
    TriggerTest() { hand.Add<RigidBody>(RigidBody::Kinematic); }

    SceneObject& zone = NewObject("Zone");
    Collider& volume = zone.Add<Collider>(SphereShape{1}).SetTrigger();
    ContactLog& zoneLog = zone.Add<ContactLog>();
    SceneObject& hand = NewObject("Hand", {3, 0, 0});
    Collider& fist = hand.Add<Collider>(SphereShape{0.2f});
    ContactLog& handLog = hand.Add<ContactLog>();
};

TEST_F(TriggerTest, TellsBothSidesEvenWhenTheirComponentsAreDisabled) {
    handLog.SetEnabled(false);
    Step(0.05f);
    hand.SetPosition({1, 0, 0});
    // A frame need not contain a physics step, so this waits up to three. It ends with the first
    // lines, before a second "stay" could be added.
    for (int frame = 0; frame < 3 && zoneLog.lines.empty(); ++frame) {
        StepFrames();
    }
    EXPECT_THAT(zoneLog.lines, ElementsAre("enter Hand", "stay Hand"));
    // The distance is now about 1.41, more than the two radii of 1 + 0.2 together. At {1, 0, 0} it
    // was 1, which is inside.
    hand.SetPosition({1, 1, 0});
    Step(0.05f);
    EXPECT_THAT(zoneLog.Changes(), ElementsAre("enter Hand", "exit Hand"));
    EXPECT_THAT(handLog.Changes(), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(TriggerTest, GrowingOrEnablingFindsWhatIsInsideAndSwitchingOffIsSilent) {
    Step(0.05f);
    // The zone's radius becomes 4 and takes in the hand at 3, which has not moved.
    zone.SetLocalScale(4);
    Step(0.05f);
    volume.SetEnabled(false);
    Step(0.05f);
    volume.SetEnabled(true);
    Step(0.05f);
    // The second "enter" comes from switching the volume on again. No "exit" stands between the
    // two, because switching it off tells nobody.
    EXPECT_THAT(handLog.Changes(), ElementsAre("enter Zone", "enter Zone"));
}

TEST_F(TriggerTest, FollowsTheLayerMatrixAndIgnoresScenery) {
    NewObject("Floor").Add<Collider>();
    // Layer 9 now meets each layer but 0, so the hand goes unnoticed in the middle of the zone.
    // Changing its layer is enough for an "enter", without a move.
    Physics::SetLayersMet(9, ~LayerMask::Of(0));
    hand.SetLayer(9);
    hand.SetPosition({});
    Step(0.05f);
    EXPECT_THAT(zoneLog.lines, IsEmpty());
    hand.SetLayer(8);
    Step(0.05f);
    EXPECT_THAT(zoneLog.Changes(), ElementsAre("enter Hand"));
}

TEST_F(TriggerTest, OneThatAdmitsSomeVisitorsLetsOthersPassUntold) {
    volume.SetAdmission([](const Collider& visitor) { return visitor.Tag() == "Troll"; });
    hand.SetPosition({});
    Step(0.05f);
    EXPECT_THAT(zoneLog.lines, IsEmpty());
    EXPECT_THAT(handLog.lines, IsEmpty());
    // The hand leaves before its tag changes and comes back afterwards, so that its entry is a new
    // one.
    hand.SetPosition({3, 0, 0});
    hand.tag = "Troll";
    Step(0.05f);
    hand.SetPosition({});
    Step(0.05f);
    EXPECT_THAT(zoneLog.Changes(), ElementsAre("enter Hand"));
    EXPECT_THAT(handLog.Changes(), ElementsAre("enter Zone"));
}

TEST_F(TriggerTest, ABodyThatFollowsItsTransformFeelsWallsWithoutBeingPushed) {
    NewObject("Wall", {3, 0, 0}).Add<Collider>();
    // The hand stands in the wall, but while it is kinematic it reports nothing about it.
    Step(0.05f);
    EXPECT_THAT(handLog.lines, IsEmpty());
    hand.Get<RigidBody>()->followsTransform = true;
    hand.Get<RigidBody>()->SetKinematic(false);
    // Half a second is long enough for gravity, or a push out of the wall, to show in the
    // position.
    Step(0.5f);
    EXPECT_THAT(hand.Position(), IsNear({3, 0, 0}));
    hand.SetPosition({6, 0, 0});
    Step(0.05f);
    EXPECT_THAT(handLog.lines, ElementsAre("hit Wall", "leave Wall"));
}

using QueryTest = SceneTest;

TEST_F(QueryTest, RaysFindTheSurfaceOfEveryShapeAtItsScale) {
    // Each shape is paired with the height of its top at twice its size. The upright capsule is 3
    // high, so its top is at 3 / 2 * 2 = 3; lying along x, only its radius counts, 0.25 * 2 = 0.5.
    const std::array<std::pair<Shape, float>, 5> heights = {{{BoxShape{{1, 2, 1}}, 2},
                                                             {SphereShape{0.5f}, 1},
                                                             {CapsuleShape{0.25f, 3}, 3},
                                                             {CapsuleShape{0.25f, 3, Along::X}, 0.5f},
                                                             {SquareMesh(1), 0}}};
    for (const auto& [shape, top] : heights) {
        SceneObject& object = NewObject("Thing", {100, 0, 0});
        object.SetLocalScale({-2, 2, 2});
        // The mirrored scale turns the offset of 1 into -2, so the shape is centred at x = 98,
        // where the ray comes down.
        object.Add<Collider>(shape, Vector3{1, 0, 0});
        const std::optional<RayHit> hit = Physics::Raycast({98, 10, 0}, {0, -5, 0});
        ASSERT_TRUE(hit) << "shape " << shape.index();
        EXPECT_THAT(hit->point, IsNear({98, top, 0}, 0.005f));
        EXPECT_THAT(hit->normal, IsNear(Axis::Up, 0.02f));
        // The direction given was 5 long, yet the distance is in world units and not in multiples
        // of it.
        EXPECT_NEAR(hit->distance, 10 - top, 0.005f);
        EXPECT_FALSE(Physics::Raycast({98, 10, 0}, Axis::Down, 9.9f - top));
        object.DestroyNow();
    }
}

TEST_F(QueryTest, ARayAgainstOneColliderSeesItAloneOnAnyLayerAndNotFromInside) {
    SceneObject& cover = NewObject("Cover", {0, 5, 0});
    cover.Add<Collider>(BoxShape{{10, 1, 10}});
    SceneObject& pond = NewObject("Pond");
    pond.SetLayer(19);
    Collider& surface = pond.Add<Collider>(BoxShape{{6, 0.2f, 6}}).SetTrigger();
    // The pond's layer now meets no other, which must not matter to a ray that names its collider.
    Physics::SetLayersMet(19, {});

    // The cover above is passed by, whatever stands between.
    const std::optional<RayHit> hit = Physics::Raycast(surface, {1, 10, 1}, {0, -3, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &surface);
    EXPECT_THAT(hit->point, IsNear({1, 0.1f, 1}, 0.005f));
    EXPECT_NEAR(hit->distance, 9.9f, 0.005f);
    EXPECT_FALSE(Physics::Raycast(surface, {1, 10, 1}, Axis::Down, 9.8f)) << "too short";
    EXPECT_FALSE(Physics::Raycast(surface, {1, 0.05f, 1}, Axis::Right, 20)) << "from inside, along it";
    EXPECT_FALSE(Physics::Raycast(surface, {1, 1, 1}, Axis::Right, 20)) << "above it, along it";

    // It follows a move at once, and a switched-off collider is met by nothing.
    pond.SetPosition({0, -2, 0});
    EXPECT_THAT(Physics::Raycast(surface, {1, 10, 1}, Axis::Down, 20)->point, IsNear({1, -1.9f, 1}, 0.005f));
    surface.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(surface, {1, 10, 1}, Axis::Down, 20));
}

TEST_F(QueryTest, SeeChangesOfTheSameFrameInAPause) {
    Time::SetScale(0);
    SceneObject& menu = NewObject("Menu", {0, 0, 5});
    auto& button = menu.AddChild("Button").Add<Collider>().SetTrigger();
    auto& wall = NewObject("Wall", {0, 0, 9}).Add<Collider>();
    // This one surrounds the start of the ray and must not be found from inside.
    NewObject("Around").Add<Collider>();
    const auto pointedAt = [](LayerMask layers = LayerMask::Default(), Triggers triggers = Triggers::Hit) {
        // A ray that meets nothing gives an empty RayHit, whose collider reads as null.
        return Physics::Raycast({}, Axis::Forward, 20, layers, triggers).value_or(RayHit{}).collider.Get();
    };

    EXPECT_EQ(pointedAt(), &button);
    EXPECT_EQ(pointedAt(LayerMask::All(), Triggers::Ignore), &wall);
    menu.Move({0, 3, 0});
    EXPECT_EQ(pointedAt(), &wall);
    menu.Move({0, -3, 0});
    button.Object().SetLayer(5);
    EXPECT_EQ(pointedAt(LayerMask::Of(5)), &button);
    menu.SetActive(false);
    EXPECT_EQ(pointedAt(LayerMask::Of(5)), nullptr);
}

TEST_F(QueryTest, AnOverlapGoesByShapeAndStopsAtItsBuffer) {
    // Its middle is 2.6 out on each axis, within 3, but about 4.5 from the origin in a straight
    // line. A comparison of bounding boxes would count it.
    NewObject("Corner", {2.6f, 2.6f, 2.6f}).Add<Collider>();
    for (const float x : {-3.4f, 0.0f, 3.4f}) {
        NewObject("Near", {x, 0, 0}).Add<Collider>();
    }
    std::array<Ref<Collider>, 8> buffer;
    EXPECT_EQ(Physics::OverlapSphere({}, 3, buffer).size(), 3u);
    // Three would fit the sphere, but only two the buffer, so the result is cut short at 2.
    EXPECT_EQ(Physics::OverlapSphere({}, 3, std::span(buffer).first(2)).size(), 2u);
}

} // namespace
} // namespace Halvesk
