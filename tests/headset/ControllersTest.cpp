/*
 * Runs the probe program in the scripted headset and compares the body that it prints with the
 * inputs and poses in the script. One test presses the inputs of several controller profiles one
 * by one and then takes the focus away; the other turns the head and hands and then stops tracking
 * them. Both change headset.script, run a frame and read headset.body, so a change shows nothing
 * until RunFrames. What the runtime reads on connecting, such as hasStage, is set ahead of
 * StartProbe.
 */
#include "headset/ScriptedHeadset.h"

namespace Halvesk {
namespace {

Vector3 VectorOf(const Json& numbers) {
    return {numbers[0].get<float>(), numbers[1].get<float>(), numbers[2].get<float>()};
}

TEST(HeadsetControllers, EveryKindReachesTheControlsThatTheGameNeeds) {
    using Layout = std::map<std::string, std::string>;
    // Maps an input's path below /user/hand/ to the name that the probe prints: the hand's name
    // and the control's, or plain Menu, which belongs to no hand.
    const std::pair<const char*, Layout> profiles[] = {
        {"khr/simple_controller",
         {{"left/input/select/click", "LeftTrigger"},
          {"right/input/select/click", "RightTrigger"},
          {"left/input/menu/click", "Menu"}}},
        {"oculus/touch_controller",
         {{"right/input/trigger/value", "RightTrigger"},
          {"left/input/squeeze/value", "LeftGrip"},
          {"right/input/thumbstick", "RightStick"},
          {"left/input/thumbstick/click", "LeftStickClick"},
          {"left/input/x/click", "LeftPrimary"},
          {"right/input/a/click", "RightPrimary"},
          {"left/input/menu/click", "Menu"},
          {"left/input/y/click", "Menu"}}},
        {"valve/index_controller",
         {{"left/input/trigger/value", "LeftTrigger"},
          {"right/input/squeeze/value", "RightGrip"},
          {"left/input/thumbstick", "LeftStick"},
          {"right/input/thumbstick/click", "RightStickClick"},
          {"left/input/a/click", "LeftPrimary"},
          {"right/input/b/click", "Menu"}}},
        {"htc/vive_controller",
         {{"right/input/trigger/value", "RightTrigger"},
          {"left/input/squeeze/click", "LeftGrip"},
          {"right/input/trackpad", "RightStick"},
          {"left/input/trackpad/click", "LeftStickClick"},
          {"right/input/menu/click", "RightPrimary"},
          {"left/input/menu/click", "Menu"}}},
        {"microsoft/motion_controller",
         {{"left/input/trigger/value", "LeftTrigger"},
          {"right/input/squeeze/click", "RightGrip"},
          {"left/input/thumbstick", "LeftStick"},
          {"right/input/thumbstick/click", "RightStickClick"},
          {"left/input/trackpad/click", "LeftPrimary"},
          {"right/input/menu/click", "Menu"}}},
    };
    ScriptedHeadset headset;
    headset.script["systemName"] = "Paper Visor"; // Of no maker the game knows.
    headset.StartProbe();
    for (const auto& [profile, layout] : profiles) {
        headset.script["profile"] = profile;
        headset.RunFrames();
        EXPECT_EQ(headset.body["model"], "Paper Visor");
        EXPECT_EQ(headset.body["profile"], std::string("/interaction_profiles/") + profile) << "the runtime's choice";
        for (const auto& [part, control] : layout) {
            // A stick gets two axes, a path ending in "value" a partial 0.75, and the rest a full
            // 1. "LeftStickClick" does not end with "Stick", so it counts as a click. These
            // numbers are exact in binary and can be compared for equality after passing through
            // text.
            const Vector2 value =
                control.ends_with("Stick") ? Vector2{-0.5f, 0.25f} : Vector2{part.ends_with("value") ? 0.75f : 1, 0};
            // Releases the previous input, so that the comparison below also proves that this one
            // moves no second control.
            headset.script["inputs"].clear();
            headset.SetInput(part, value.x, value.y);
            headset.RunFrames();
            EXPECT_EQ(headset.body["pressed"], (Json{{control, {value.x, value.y}}})) << profile << " " << part;
        }
    }

    // The loop's last input, the click of the right thumbstick, is still held here, so the
    // session's state alone decides whether it counts.
    for (const char* state : {"visible", "stopping"}) {
        headset.Send({"focused"});
        EXPECT_FALSE(headset.body["pressed"].empty());
        headset.Send({state});
        EXPECT_TRUE(headset.body["pressed"].empty()) << state;
    }
    // "stopping" has ended the session; QuitQuietly needs a running one to take down.
    headset.Send({"ready"});
    headset.QuitQuietly();
}

TEST(HeadsetControllers, PosesStandOnTheFloorInTheGamesAxesAndOutlastTheirTracking) {
    // Sine and cosine of 45 degrees: a quaternion with this on one axis and in w is a quarter turn
    // about that axis.
    constexpr float half = 0.70710678f;
    for (const bool hasStage : {true, false}) {
        SCOPED_TRACE(hasStage ? "stage" : "local space");
        ScriptedHeadset headset;
        headset.script["hasStage"] = hasStage;
        headset.StartProbe();
        // The head has turned left. The right hand points up; the left one has rolled to the left.
        headset.script["poses"] = {{"head", {0.1, 1.5, -0.2, 0, half, 0, half}},
                                   {"/user/hand/right/input/grip/pose", {0.3, 1.2, -0.4, 0, 1, 0, 0}},
                                   {"/user/hand/right/input/aim/pose", {0.3, 1.3, -0.4, half, 0, 0, half}}};
        headset.SetHand("left", {-0.3, 1.1, 0.2, 0, 0, half, half});

        for (const char* tracking : {"tracked", "lost"}) {
            SCOPED_TRACE(tracking);
            headset.RunFrames();
            const Json& body = headset.body;
            // The game's Z points ahead and OpenXR's points back, so -0.2 becomes 0.2 while X and
            // Y stay.
            EXPECT_THAT(VectorOf(body["Head"]["position"]), IsNear({0.1f, 1.5f, 0.2f}));
            EXPECT_THAT(VectorOf(body["Head"]["forward"]), IsNear({-1, 0, 0}));
            // The position must be the grip's, at height 1.2 and not the aim's 1.3, but the
            // direction below is the aim's.
            EXPECT_THAT(VectorOf(body["Right"]["position"]), IsNear({0.3f, 1.2f, 0.4f}));
            EXPECT_THAT(VectorOf(body["Right"]["forward"]), IsNear({0, 1, 0}));
            EXPECT_THAT(VectorOf(body["Left"]["position"]), IsNear({-0.3f, 1.1f, -0.2f}));
            EXPECT_THAT(VectorOf(body["Left"]["up"]), IsNear({-1, 0, 0}));
            // The second pass has no tracked pose at all and must still read the first pass's
            // numbers.
            headset.script["poses"].clear();
        }
        headset.QuitQuietly();
    }
}

} // namespace
} // namespace Halvesk
