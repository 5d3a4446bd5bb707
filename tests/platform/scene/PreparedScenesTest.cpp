/*
 * Checks how a scene registered in two halves, one callable that makes its parts and one that
 * builds objects from them, is loaded, queued, dropped and unloaded. For each test the fixture
 * registers such a "Stage" beside a plain "Level" and loads the level first. The preparing
 * callable leaves behind its thread, a count and a weak reference to the floor; the tests read
 * these between stepped frames.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/SceneTest.h"

#include <atomic>
#include <thread>

namespace Halvesk {
namespace {

/// A floor of triangles, made where the test can see on which thread, and how long it lives.
struct Floor {
    std::shared_ptr<CollisionMesh> mesh = std::make_shared<CollisionMesh>();
    std::thread::id madeOn = std::this_thread::get_id();
};

class PreparedScenes : public SceneTest {
protected:
    PreparedScenes() {
        Scenes::Register(
            "Stage",
            [this] {
                ++preparations;
                auto floor = std::make_shared<Floor>();
                floor->mesh->vertices = {{-50, 0, -50}, {50, 0, -50}, {-50, 0, 50}, {50, 0, 50}};
                // Both triangles are wound so that their right-hand normals point up, towards the
                // ray of IsFloorUnder: for 0, 2, 1 the edges (0, 0, 100) and (100, 0, 0) cross to
                // (0, 10000, 0).
                floor->mesh->indices = {0, 2, 1, 2, 3, 1};
                Physics::Prepare(*floor->mesh);
                madeOn = floor->madeOn;
                lastFloor = floor;
                return floor;
            },
            [](Scene& scene, const Scenes::Parts& parts) {
                scene.Add("Floor").Add<Collider>(MeshShape{Scenes::PartsOf<Floor>(parts).mesh});
            });
        Scenes::Register("Level", [](Scene& scene) { scene.Add("Level"); });
        Scenes::Load("Level");
        StepFrames();
    }

    static bool IsFloorUnder() { return Physics::Raycast({0, 10, 0}, Axis::Down).has_value(); }

    // Atomic because an additive load raises it on another thread than the one the test reads it
    // on.
    std::atomic<int> preparations = 0;
    std::thread::id madeOn;
    // Weak, so that the fixture does not keep the floor alive itself and expiry shows that the
    // scene has let go of it.
    std::weak_ptr<const Floor> lastFloor;
};

TEST_F(PreparedScenes, AnAddedSceneIsPreparedAwayFromTheFramesWhichGoOnUntilItIsBuilt) {
    Scenes::Load("Stage", LoadMode::Additive);
    // One frame short of the fixed wait: the stage must still be absent, however quickly its floor
    // was prepared.
    StepFrames(static_cast<int>(Scenes::PreparationFrames) - 1);
    EXPECT_FALSE(Scenes::FindObject("Floor")) << "built before its frame";
    EXPECT_TRUE(Scenes::IsLoading());
    StepFrames(2);
    ASSERT_TRUE(Scenes::FindObject("Floor"));
    EXPECT_NE(madeOn, std::this_thread::get_id());
    EXPECT_TRUE(IsFloorUnder());
    EXPECT_FALSE(Scenes::IsLoading());

    // What the scene was made of lives as long as the scene, and no longer.
    ASSERT_FALSE(lastFloor.expired());
    Scenes::Unload("Stage");
    StepFrames(2);
    EXPECT_FALSE(Scenes::FindObject("Floor"));
    EXPECT_FALSE(IsFloorUnder());
    EXPECT_TRUE(lastFloor.expired());
}

TEST_F(PreparedScenes, LoadsAndUnloadsKeepTheirOrderBehindAPreparation) {
    Scenes::Register("Lights", [](Scene& scene) { scene.Add("Lights"); });
    Scenes::Load("Stage", LoadMode::Additive);
    Scenes::Load("Lights", LoadMode::Additive);
    StepFrames(3);
    EXPECT_FALSE(Scenes::FindObject("Lights")) << "went ahead of the stage";
    StepFrames(static_cast<int>(Scenes::PreparationFrames) + 2);
    ASSERT_EQ(Scenes::Loaded().size(), 4u);
    EXPECT_EQ(Scenes::Loaded()[1]->Name(), "Stage");
    EXPECT_EQ(Scenes::Loaded()[2]->Name(), "Lights");
}

TEST_F(PreparedScenes, ANewLevelDropsAPendingPreparationWithoutWaitingForIt) {
    Scenes::Load("Stage", LoadMode::Additive);
    StepFrames();
    Scenes::Load("Level");
    StepFrames(static_cast<int>(Scenes::PreparationFrames) + 2);
    EXPECT_FALSE(Scenes::FindObject("Floor"));
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_FALSE(IsFloorUnder());

    // Loaded as the level, a prepared scene is made at once.
    Scenes::Load("Stage");
    StepFrames();
    EXPECT_TRUE(Scenes::FindObject("Floor"));
    EXPECT_EQ(madeOn, std::this_thread::get_id());
    // The dropped load had already begun its preparation and counts as one; loading the stage as
    // the level makes the floor afresh, which is the second.
    EXPECT_EQ(preparations, 2);
}

} // namespace
} // namespace Halvesk
