/*
 * Checks the labels and trails that a development match hangs on its enemies and platforms, and a
 * component that strips objects down to their renderers. The first test lets a match run until
 * enemies have left trails, then compares what is drawn with the routes and object names. The
 * second builds a small tree of objects by hand and inspects what remains after stripping.
 */
#include "devtools/debug/DebugLabels.h"
#include "enemies/routes/RoutePoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/TrailRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

using DebugLabels = GameTest;

TEST_F(DebugLabels, EnemyTrailsTakeTheColourOfTheirBranchAndPlatformsAndEnemiesBearTheirNames) {
    Launch({"--build", "development"});
    StartMatch();
    Step(12);
    int trails = 0;
    for (const Ref<DebugOrcTrailController>& orc : Scenes::FindAll<DebugOrcTrailController>()) {
        // An enemy whose trail has no colour yet is passed over; the count of trails after the
        // loop makes sure that enough were really compared.
        if (!orc->ColorPicked()) {
            continue;
        }
        ++trails;
        const std::span<const Vector3> points = orc->trailRenderer->Points();
        // Also guards the call of front() below, which needs at least one point.
        ASSERT_GT(points.size(), 3u) << orc->Object().Path();
        // The branch is that of the point where the enemy joined the routes.
        Ref<RoutePoint> nearest;
        for (const Ref<RoutePoint>& point : Scenes::FindAll<RoutePoint>()) {
            if (!nearest || Distance(point->Object().Position(), points.front()) <
                                Distance(nearest->Object().Position(), points.front())) {
                nearest = point;
            }
        }
        const Color drawn = orc->trailRenderer->gradient.At(0.5f);
        EXPECT_EQ(drawn, nearest->debugRoutePointColor) << orc->Object().Path();
        // A nearly opaque colour, so the trail can be seen as well as being the right one.
        EXPECT_GT(drawn.a, 0.9f);
    }
    EXPECT_GE(trails, 2);

    for (const Ref<OrcNamer>& namer : Scenes::FindAll<OrcNamer>()) {
        EXPECT_EQ(namer->Object().GetInChildren<Text>()->text, namer->nameObject->name);
    }
    const std::vector<Ref<TeleportDebuger>> platforms = Scenes::FindAll<TeleportDebuger>();
    EXPECT_GE(platforms.size(), 8u);
    for (const Ref<TeleportDebuger>& platform : platforms) {
        EXPECT_TRUE(platform->DebugCanvas->IsActive());
        EXPECT_EQ(platform->textID->text, platform->Object().name);
    }
}

TEST_F(DebugLabels, StrippingLeavesOnlyWhatIsSeenAllTheWayDown) {
    Launch({"--build", "development"});
    Step(0.1f);
    SceneObject& root = Scenes::Active().Add("Statue");
    root.Add<Collider>(SphereShape{1});
    root.Add<MeshRenderer>();
    SceneObject& arm = root.AddChild("Arm");
    arm.Add<RigidBody>();
    arm.Add<MeshRenderer>();
    SceneObject& hidden = arm.AddChild("Hidden");
    hidden.Add<OrcNamer>();
    // Inactive, to show that stripping reaches objects that are switched off.
    hidden.SetActive(false);
    auto& stripper = root.Add<RemoveComponentName>();

    // The root must end with its MeshRenderer alone, so the stripper removes itself as well, and
    // the reference to it must not be used after this call.
    stripper.RemoveComponents();
    for (const SceneObject* object : {&root, &arm, &hidden}) {
        ASSERT_EQ(object->Components().size(), object == &hidden ? 0u : 1u) << object->Path();
        if (object != &hidden) {
            EXPECT_TRUE(object->Get<MeshRenderer>()) << object->Path();
        }
    }
    // Hidden is a child of Arm, so this search from the root goes below the direct children.
    EXPECT_TRUE(root.FindChild("Hidden")) << "the objects remain";
}

} // namespace
} // namespace Halvesk
