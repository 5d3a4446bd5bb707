/*
 * Exercises small components that hide or show objects, hold one at its parent or call a plain
 * object back every frame. Components that refer to other objects get their fields inside the
 * function passed to Spawn, and the effect is read from those objects afterwards. The hide flag
 * and the VR platform are static, so they have to be set before the spawn they are meant to
 * affect.
 */
#include "foundation/game/GameInfoCore.h"
#include "foundation/objects/LocalPositionHolder.h"
#include "foundation/startup/MainNonBuildGameObjectDisabler.h"
#include "foundation/startup/PlatfromDependentActivator.h"
#include "foundation/time/UpdateCaller.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using SmallComponentsTest = SceneTest;

TEST_F(SmallComponentsTest, AReleaseBuildHidesWhatIsLeftOfItsListAndShowsTheRest) {
    SceneObject& cheats = NewObject();
    SceneObject& credits = NewObject();
    credits.SetActive(false);
    MainNonBuildGameObjectDisabler::shouldHideNonBuildGameObjects = true;
    Spawn([&](SceneObject& root) {
        auto& disabler = root.Add<MainNonBuildGameObjectDisabler>();
        // The empty reference comes first on purpose: it must be logged and passed over, or the
        // object behind it would stay visible.
        disabler.objectsToDisable = {nullptr, cheats};
        disabler.objectsToEnable = {credits};
    });

    EXPECT_EQ(Logged("Reference to gameobject lost"), 1);
    EXPECT_FALSE(cheats.IsActive());
    EXPECT_TRUE(credits.IsActive());
}

TEST_F(SmallComponentsTest, OnlyTheNamedRuntimeSwitchesObjectsAndAnUnknownOneCountsAsOpenVR) {
    const auto isHiddenUnder = [](VRSDK runtime) {
        // Each question gets a new object, since one hidden by an earlier call would falsify the
        // answer.
        SceneObject& item = NewObject();
        Spawn([&](SceneObject& root) {
            auto& activator = root.Add<PlatfromDependentActivator>();
            activator.itemsToChangeActivity = {item};
            activator.platformToChangeActivityOn = runtime;
        });
        return !item.IsActive();
    };
    // This test has not set a platform yet, so the fallback to OpenVR is what hides the object.
    EXPECT_TRUE(isHiddenUnder(VRSDK::OpenVR));
    GameInfoCore::SetVRPlatform(VRSDK::Oculus);
    EXPECT_FALSE(isHiddenUnder(VRSDK::OpenVR));
    EXPECT_TRUE(isHiddenUnder(VRSDK::Oculus));
}

TEST_F(SmallComponentsTest, APinnedObjectReturnsToItsParent) {
    SceneObject& pinned = NewObject("Parent", {1, 2, 3}).AddChild("Pinned", {5, 0, 0});
    pinned.Add<LocalPositionHolder>();
    StepFrames();
    // The child was created with {5, 0, 0} but ends on the parent's own position, so the local
    // position held is zero and not the initial one.
    EXPECT_THAT(pinned.Position(), IsNear({1, 2, 3}));
}

TEST_F(SmallComponentsTest, APlainObjectIsUpdatedUntilItStopsOrTheLevelEnds) {
    struct Fuse : Referable {
        void Burn() {
            // Removes its own callback while being called, which the caller has to tolerate. From
            // a length of 2 this happens in the second frame; without it, five frames would leave
            // -3.
            if (--length == 0) {
                UpdateCaller::RemoveUpdateCallback(this, &Fuse::Burn);
            }
        }
        int length = 2;
    } fuse;

    UpdateCaller::AddUpdateCallback(&fuse, &Fuse::Burn);
    StepFrames(5);
    EXPECT_EQ(fuse.length, 0);

    // The length is 0 here, so further burning takes it below zero and never removes the callback.
    // Only the end of the level can drop it.
    UpdateCaller::AddUpdateCallback(&fuse, &Fuse::Burn);
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    StepFrames(3);
    fuse.length = 10;
    UpdateCaller::AddUpdateCallback(&fuse, &Fuse::Burn);
    StepFrames(3);
    EXPECT_EQ(fuse.length, 7) << "the new level's caller knows nothing of the old one's list";
}

} // namespace

} // namespace Halvesk
