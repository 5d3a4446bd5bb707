#include "devtools/capture/ViewPointPerformanceTests.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Png.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

using ViewPoints = GameTest;

/// The share of pixels of which a channel differs by more than a little.
float ShareThatDiffers(const Bitmap& one, const Bitmap& other) {
    EXPECT_EQ(one.pixels.size(), other.pixels.size());
    const std::size_t count = std::min(one.pixels.size(), other.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const PackedColor a = one.pixels[i];
        const PackedColor b = other.pixels[i];
        differing += std::abs(a.r - b.r) > 24 || std::abs(a.g - b.g) > 24 || std::abs(a.b - b.b) > 24;
    }
    return static_cast<float>(differing) / static_cast<float>(std::max<std::size_t>(count, 1));
}

TEST_F(ViewPoints, EachPointHoldsTheViewWhateverTheHeadDoesAndSteppingWrapsAtBothEnds) {
    Launch({"--build", "development"});
    // The board is pressed with the laser, before the waves begin.
    GoToMainMenu();
    EnterMatch();
    const Ref<ViewPointPerformanceTests> tests = Scenes::Find<ViewPointPerformanceTests>(Inactive::Include);
    ASSERT_TRUE(tests);
    const Ref<SceneObject> rigObject = tests->Object();
    const Pose before = tests->trackingSpace->WorldPose();

    // Two head poses far apart, in the play area's metres.
    const auto shotWithHeadAt = [&](const std::string& pose, const std::string& name) {
        Do("pose head " + pose);
        Step(1.0f / 45);
        const std::filesystem::path file = dataFolder.Path() / (name + ".png");
        Do("screenshot " + file.string());
        std::optional<Bitmap> picture = ReadPng(file);
        EXPECT_TRUE(picture);
        return picture.value_or(Bitmap{});
    };
    const std::string ahead = "0 1.7 0 0 0 0";
    const std::string turned = "0.4 1.3 -0.3 25 -60 15";
    EXPECT_GT(ShareThatDiffers(shotWithHeadAt(ahead, "free-a"), shotWithHeadAt(turned, "free-b")), 0.3f)
        << "a free head sees another view from another pose";

    Click("View points with bow");
    ASSERT_TRUE(tests->IsEnabled());
    EXPECT_FLOAT_EQ(rigObject->LocalScale().x, 1);
    EXPECT_FALSE(Input::IsPositionTracked());
    EXPECT_FALSE(tests->headCollider->IsEnabled());
    const int count = static_cast<int>(tests->elvenTownViewPoints.size());
    ASSERT_GE(count, 3);
    for (int point = 0; point < count; ++point) {
        ASSERT_EQ(tests->ViewPointId(), point);
        const Bitmap one = shotWithHeadAt(ahead, "point-a");
        const Pose eye = Camera::Main()->Object().WorldPose();
        const Bitmap other = shotWithHeadAt(turned, "point-b");
        const Pose expected = tests->elvenTownViewPoints[static_cast<std::size_t>(point)]->WorldPose();
        EXPECT_LT(Distance(eye.position, expected.position), 0.01f) << point;
        EXPECT_LT(Distance(Camera::Main()->Object().Position(), expected.position), 0.01f) << point;
        EXPECT_GT(Dot(Camera::Main()->Object().Forward(), expected.rotation * Axis::Forward), 0.9999f) << point;
        // Leaves fall, water runs and bats flit between the two frames, more or less of them near the eye as the
        // match's draws fall (a few hundredths of the picture); the rest is the same, where a view that followed the
        // head would differ as much as the free head's.
        EXPECT_LT(ShareThatDiffers(one, other), 0.1f) << point;
        Do("key F7 tap");
    }
    EXPECT_EQ(tests->ViewPointId(), 0) << "past the last point comes the first";
    Do("key F6 tap");
    EXPECT_EQ(tests->ViewPointId(), count - 1) << "before the first point comes the last";

    Do("key F8 tap");
    EXPECT_FALSE(tests->IsEnabled());
    EXPECT_FLOAT_EQ(rigObject->LocalScale().x, 2);
    EXPECT_TRUE(Input::IsPositionTracked());
    EXPECT_TRUE(tests->headCollider->IsEnabled());
    EXPECT_TRUE(tests->bowParent->Parent() != tests->bowPositionSetter);
    Do("pose head " + ahead);
    Step(0.1f);
    const Pose after = tests->trackingSpace->WorldPose();
    EXPECT_LT(Distance(after.position, before.position), 0.01f) << "the player is back on his platform";
    EXPECT_GT(Dot(after.rotation * Axis::Forward, before.rotation * Axis::Forward), 0.9999f);
}

} // namespace
} // namespace Halvesk
