/*
 * Checks what each eye is shown, from the picture's pixels and from the pose submitted with it.
 * The headset tests wait in the menu, take a reference picture, change a pose and measure the
 * difference: by its direction for a hand, by its mean for recentring and lost tracking. The last
 * test needs no second program and asks HeadsetView directly where a head belongs in the world.
 */
#include "app/HeadsetView.h"
#include "headset/Pictures.h"
#include "headset/ScriptedHeadset.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scenes.h"

namespace Halvesk {
namespace {

// Hands five metres below the floor stay out of the pictures. Ninety frames at the script's period
// of 11.1 ms are about one second in the menu.
void WaitInMenu(ScriptedHeadset& headset) {
    headset.StartGame();
    for (const char* side : {"left", "right"}) {
        headset.SetHand(side, {0, -5, 0, 0, 0, 0, 1});
    }
    headset.RunUntilLogged("Loaded scene: MainMenu_");
    headset.RunFrames(90);
}

/// Where a compositor would show the middle of what has changed: its tangents to the right and upwards.
Vector2 DirectionOfChange(const Bitmap& before, const Bitmap& after, const Json& view) {
    // Averages the centres of the pixels that changed by more than 12, then maps that share of the
    // picture onto the view's tangents. For the left eye's -1.3 to 0.9, a share of 0.5 gives -0.2,
    // a little left of straight ahead. If nothing changed, the division by zero gives NaN, which
    // fails EXPECT_NEAR.
    Vector2 sum{};
    float count = 0;
    for (int i = 0; i < std::ssize(before.pixels); ++i) {
        if (Difference(before.pixels[i], after.pixels[i]) > 12) {
            sum += Vector2(i % before.width, i / before.width) + 0.5f;
            ++count;
        }
    }
    const Vector2 share = sum / count / Vector2(before.width, before.height);
    // The order is left, right, up, down. Row 0 is the top of the picture, so a share of 0 must
    // give the upper tangent.
    const auto [left, right, up, down] = view["tangents"].get<std::array<float, 4>>();
    return {Lerp(left, right, share.x), Lerp(up, down, share.y)};
}

TEST(HeadsetEyes, AHandIsSeenWhereItIsWithTheDisparityOfItsDistance) {
    constexpr float half = 0.70710678f;
    ScriptedHeadset headset;
    WaitInMenu(headset);
    // Straight up, where only the sky is behind the hand. The top of the view is then at +Z.
    headset.script["poses"]["head"] = {0.2, 1.6, 0.1, half, 0, 0, half};
    const ScriptedHeadset::Pictures sky = headset.Look();
    // The eyes sit 0.032 to either side of the head's 0.2, and a head tilted about X leaves that
    // offset along X.
    for (const int eye : {0, 1}) {
        const std::vector<float> expected{eye == 0 ? 0.168f : 0.232f, 1.6f, 0.1f, half, 0, 0, half};
        EXPECT_THAT(headset.views[eye]["pose"].get<std::vector<float>>(),
                    testing::Pointwise(testing::FloatNear(1e-4f), expected));
    }

    for (const auto& [right, up, ahead] : {std::array{0.15f, 0.1f, 0.7f}, std::array{-0.5f, -0.4f, 1.4f}}) {
        // The forearm lies across the view, one way and then the other, so that on average it is where the fist is.
        Vector2 inLeft{};
        Vector2 inRight{};
        for (const float halfTurns : {0.0f, 1.0f}) {
            // With the head looking straight up, "ahead" is added to Y and "up" to Z. The
            // quaternion is either no turn or a half turn about the line of sight.
            headset.SetHand("right", {0.2f + right, 1.6f + ahead, 0.1f + up, 0, halfTurns, 0, 1 - halfTurns});
            const ScriptedHeadset::Pictures seen = headset.Look();
            inLeft += DirectionOfChange(sky[0], seen[0], headset.views[0]) / 2.0f;
            inRight += DirectionOfChange(sky[1], seen[1], headset.views[1]) / 2.0f;
        }
        // The eyes lie evenly about the head, so their mean is the head's own direction: 0.15 /
        // 0.7 is about 0.21.
        EXPECT_NEAR((inLeft.x + inRight.x) / 2, right / ahead, 0.05f);
        EXPECT_NEAR(inLeft.y, up / ahead, 0.05f);
        EXPECT_NEAR(inLeft.y, inRight.y, 0.03f);
        // Each eye is off by 0.032, so the tangents differ by 0.064 / ahead: about 0.091 at 0.7
        // and 0.046 at 1.4. The ratio may be off by a fifth.
        EXPECT_NEAR((inLeft.x - inRight.x) / (0.064f / ahead), 1, 0.2f);
    }
    headset.QuitQuietly();
}

TEST(HeadsetEyes, RecentringBringsTheFirstViewBackAndLostTrackingKeepsIt) {
    ScriptedHeadset headset;
    WaitInMenu(headset);
    const Bitmap ahead = headset.Look()[0];

    headset.Send({"recentre"});
    headset.RunFrames();
    // The event has announced a change for this frame.
    headset.script["poses"]["head"] = {0.5, 1.7, 0.3, 0, 0.6, 0, 0.8};
    // The first picture still uses the old centre and so shows the turned head; the next one has
    // the new centre and matches the start.
    EXPECT_GT(MeanDifference(headset.Look()[0], ahead), 15);
    EXPECT_LT(MeanDifference(headset.Look()[0], ahead), 1);

    // Copied now, because Look replaces the views.
    const std::vector<float> lastPose = headset.views[1]["pose"];
    headset.script["poses"].erase("head");
    EXPECT_LT(MeanDifference(headset.Look()[0], ahead), 1);
    EXPECT_THAT(headset.views[1]["pose"].get<std::vector<float>>(),
                testing::Pointwise(testing::FloatNear(1e-4f), lastPose));

    // Recentring logs the head's yaw as an error.
    EXPECT_THAT(headset.lines.back(), testing::StartsWith("Error: 286.2"));
    // QuitQuietly accepts no line but the greeting, so the expected error has to go first.
    headset.lines.pop_back();
    headset.QuitQuietly();
}

using HeadsetViewTest = SceneTest;

TEST_F(HeadsetViewTest, ACameraThatStandsStillStartsLevelBeforeTheHeadAndLetsItLookAround) {
    auto& camera = Scenes::Active().Add("Camera", {0, 10, 0}).Add<Camera>();
    camera.followsHead = false;
    HeadsetView view;

    const Pose lookingDown{{1, 1.6f, 0}, Euler(30, 90, 0)};
    // The first head pose sets the origin: its place and its yaw of 90 are taken out, but its
    // pitch of 30 stays.
    const Pose first = view.InWorld(lookingDown, lookingDown, camera);
    EXPECT_THAT(first.position, IsNear({0, 10, 0}));
    EXPECT_THAT(first.Forward(), IsNear(Euler(30, 0, 0) * Axis::Forward));

    const Pose steppedAndTurned{{1.5f, 1.6f, 0}, Euler(0, 180, 0)};
    const Pose second = view.InWorld(steppedAndTurned, steppedAndTurned, camera);
    // The step of 0.5 went along X, which was ahead at the start, so it comes out along the
    // camera's Z. It counts as 1, since the view moves two units for each metre. The yaw is now
    // 180 - 90 = 90.
    EXPECT_THAT(second.position, IsNear({0, 10, 1}));
    EXPECT_THAT(second.Forward(), IsNear({1, 0, 0}));
}

} // namespace
} // namespace Halvesk
