/*
 * Plays the same match in two programs at once and checks the second one through its log, its
 * pulses and its pictures. A rehearsal in this process is driven by the acts of GameTest, and
 * whenever it polls its input, Poll copies the head, hands and triggers into the script and runs
 * one frame of the shipped game. The two therefore stay in step as long as input goes through the
 * rehearsal. Calls made directly on headset, such as Look or Send, move the shipped game alone.
 */
#include "backends/opengl/OffscreenRenderer.h"
#include "headset/Pictures.h"
#include "headset/ScriptedHeadset.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "player/teleport/TeleportCollider.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"

namespace Halvesk {
namespace {

// Mirrors Z, since the game looks along +Z and OpenXR along -Z. A mirrored Z reverses turns about
// X and Y but not about Z, hence the signs: a quarter turn about Y goes from 0.707 to -0.707.
Json InOpenXr(const Pose& pose) {
    const auto& [place, turn] = pose;
    return {place.x, place.y, -place.z, -turn.x, -turn.y, turn.z, turn.w};
}

/// The game in this process rehearses under the driver, and the shipped game gets each of its frames' poses and
/// triggers through the runtime.
class HeadsetMatch : public GameTest, private InputSource {
protected:
    // Nothing may poll between the last two steps: Poll runs a frame of a program that StartGame
    // has yet to start.
    void LaunchBoth() {
        Launch();
        Input::SetSource(this);
        headset.StartGame();
    }

    ScriptedHeadset headset;

private:
    // Body fills the state first, so both games get the same frame's input. Of the controls, just
    // the trigger is passed on; a test that needs another one, such as the menu button, sets it on
    // headset itself.
    void Poll(InputState& state) override {
        Body().Poll(state);
        headset.script["poses"]["head"] = InOpenXr(state.head);
        for (const auto& [hand, side] : {std::pair{Hand::Left, "left"}, std::pair{Hand::Right, "right"}}) {
            headset.SetHand(side, InOpenXr(state[hand].pose));
            headset.SetInput(side + std::string("/input/trigger/value"),
                             state[hand].controls[static_cast<std::size_t>(Control::Trigger)].x);
        }
        headset.RunFrames();
    }

    // The rehearsal's own pulses stay in this process, so headset.pulses holds what the shipped
    // game sent.
    void Pulse(Hand hand, float strength, float seconds) override { Body().Pulse(hand, strength, seconds); }
    std::string DeviceModel() const override { return "Rehearsal"; }
};

TEST_F(HeadsetMatch, ControllersClickThroughTheMenuAndShootAnArrowThatIsFelt) {
    LaunchBoth();
    StartMatch();
    ASSERT_EQ(headset.Logged("##### Wave 1 "), 1);

    // An arrow through a platform's marker shows in the log.
    headset.pulses.clear();
    Shoot(Platform(1).teleportCollider->WorldBounds().Center());
    Until("Moved to platform 1");
    EXPECT_EQ(headset.Logged("Moved to platform 1"), 1);

    // The bow hand feels the draw grow, and the drawing hand the shot.
    std::map<std::string, std::vector<float>> strengths;
    for (const Json& pulse : headset.pulses) {
        strengths[pulse[0]].push_back(pulse[1]);
    }
    const std::vector<float>& bowHand = strengths["/user/hand/left/output/haptic"];
    // An assertion that stops the test, because front() below needs a pulse to exist.
    ASSERT_GE(bowHand.size(), 9u);
    EXPECT_LT(bowHand.front(), 0.3f);
    EXPECT_THAT(bowHand, testing::Contains(testing::Gt(0.9f)));
    EXPECT_THAT(strengths["/user/hand/right/output/haptic"], testing::Contains(testing::Gt(0.95f)));

    headset.Send({"visible"});
    EXPECT_EQ(headset.Logged("Pause Menu opened"), 1);
    EXPECT_EQ(headset.Logged("CustomProperties Paused to: True"), 1);
    headset.Send({"focused"});
    headset.SetInput("left/input/menu/click", 1);
    // Counted after the frame that regained the focus, so that the one closing more is the
    // button's. SetInput alone runs no frame.
    const int closings = headset.Logged("Pause Menu closed");
    headset.RunFrames();
    EXPECT_EQ(headset.Logged("Pause Menu closed"), closings + 1);
    headset.QuitQuietly();
}

// A tangent of 6 reaches about 80 degrees outwards, far beyond the default 1.3.
TEST_F(HeadsetMatch, TheFadeCoversTheWidestView) {
    headset.script["eyes"][0]["tangents"] = {-6, 2, 3, -3};
    headset.script["eyes"][1]["tangents"] = {-2, 6, 3, -3};
    LaunchBoth();
    GoToMainMenu();
    for (const char* button : {"Singleplayer", "WithSpells", "ElvenTown", "Start"}) {
        Click(button);
    }
    // One long frame takes the fade to its end, and the next would act on that.
    headset.script["period"] = 250'000'000;
    headset.RunFrames();
    for (const Bitmap& picture : headset.Look()) {
        // Zero in the channel that differs most means exact black; alpha is not compared.
        EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](PackedColor pixel) {
            return Difference(pixel, {0, 0, 0}) == 0;
        }));
    }
    // The pictures were taken before the scene changed, so the black is the fade's.
    EXPECT_EQ(headset.Logged("Loaded scene: ElvenTown"), 0);
    headset.QuitQuietly();
}

class HeadsetColours : public HeadsetMatch, public testing::WithParamInterface<bool> {};

TEST_P(HeadsetColours, AreThoseOfAMonitorWithAndWithoutSrgbImages) {
    headset.script["hasSrgb"] = GetParam();
    LaunchBoth();
    GoToMainMenu();
    const Bitmap seen = headset.Look()[1];

    // The right eye's offset of 0.032 metres is 0.064 in the world, at two units for each metre.
    const Pose rightEye = Camera::Main()->Object().WorldPose() * Pose{{0.064f, 0, 0}};
    OffscreenRenderer monitor(seen.width, seen.height);
    // The right eye's default tangents, but with the lower one before the upper, the reverse of
    // the script's order.
    EXPECT_LT(MeanDifference(seen, monitor.Render({rightEye, -0.9f, 1.3f, -1.2f, 1}, Lens::Of(Camera::Main()))), 2);
    headset.QuitQuietly();
}

INSTANTIATE_TEST_SUITE_P(Formats, HeadsetColours, testing::Bool());

} // namespace
} // namespace Halvesk
