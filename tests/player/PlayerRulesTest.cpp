/*
 * Checks four sets of rules that need no match: the order of the scoreboard, the recognition of
 * headsets, the gesture for each stick direction, and the way the torso follows the head and
 * hands. The first three are pure functions run over tables of cases. The torso needs time to
 * pass, so its fixture wires a tracker to a few plain objects and the tests step the scene.
 */
#include "player/PlayerControllerCore.h"
#include "player/devices/VRDeviceDetector.h"
#include "player/gestures/GesturesInputController.h"
#include "player/rig/TorsoTracker.h"
#include "support/SceneTest.h"

namespace Halvesk {

TEST(ScoreboardOrder, GoesByHitsThenDeathsThenTheLaterHitThenTheName) {
    struct Standing {
        float hits, deaths;
        int order;
        const char* name;
    };
    // Listed from first to last, so that each neighbour settles one rule: more hits win despite 9
    // deaths, then fewer deaths, then the higher `order`, then the name. "anna" before "Bert"
    // shows that case is ignored, as plain character order would put the capital first.
    const Standing ranking[] = {{4, 9, 0, "Zed"},  {3, 0, 0, "Zed"},  {3, 1, 7, "Zed"},
                                {3, 1, 4, "anna"}, {3, 1, 4, "Bert"}, {-1, -5, 9, "Bot"}};
    for (const Standing& one : ranking) {
        for (const Standing& two : ranking) {
            const int order = PlayerControllerCore::ComparePlayers(one.hits, two.hits, one.deaths, two.deaths,
                                                                   one.order, two.order, one.name, two.name);
            // The position in the array gives the expected sign: entry 1 against entry 3 is 0 - 1
            // = -1, the reverse is 1, and an entry against itself 0. The loops must use
            // references, since copies would have other addresses.
            EXPECT_EQ(order, (&one > &two) - (&one < &two)) << &one - ranking << " against " << &two - ranking;
        }
    }
}

TEST(HeadsetDetection, TakesTheFirstNameThatMatches) {
    using enum VRDeviceType;
    // Names can match more than once: "A Rift S" also contains Rift, and "Index by Vive" also
    // contains Index, so the order of the checks decides. "Pico" depends on whether the headset is
    // standalone.
    const std::tuple<const char*, bool, VRDeviceType> cases[] = {
        {"A Rift S", false, OculusRiftS}, {"Rift CV", false, OculusRift},       {"Index by Vive", false, HTCVive},
        {"Index", true, ValveIndex},      {"Pico", false, WindowsMixedReality}, {"Pico", true, PicoNeo3},
        {"rift", true, OculusQuest}};
    for (const auto& [model, isStandalone, expected] : cases) {
        EXPECT_EQ(VRDeviceDetector::Recognize(model, isStandalone), expected) << model;
    }
}

TEST(HeadsetDetection, LetsTheControllersLayoutTellWhereTheNameDoesNot) {
    using enum VRDeviceType;
    // The last row has a name that is known, and there the layout is overruled. The row with no
    // profile shows what a standalone headset falls back to.
    const std::tuple<const char*, bool, const char*, VRDeviceType> cases[] = {
        {"Paper Visor", false, "valve/index_controller", ValveIndex},
        {"Paper Visor", false, "oculus/touch_controller", OculusRift},
        {"Paper Visor", true, "oculus/touch_controller", OculusQuest},
        {"Paper Visor", false, "htc/vive_controller", HTCVive},
        {"Paper Visor", true, "microsoft/motion_controller", WindowsMixedReality},
        {"Paper Visor", false, "khr/simple_controller", WindowsMixedReality},
        {"Paper Visor", true, "", OculusQuest},
        {"Rift S", false, "valve/index_controller", OculusRiftS},
    };
    for (const auto& [model, isStandalone, profile, expected] : cases) {
        // No profile must stay an empty path and not become the bare prefix.
        const std::string path = *profile ? std::string("/interaction_profiles/") + profile : "";
        EXPECT_EQ(VRDeviceDetector::Recognize(model, isStandalone, path), expected) << model << " " << profile;
    }
}

TEST(GestureSectors, GiveTheCentreAndTheDiagonalsToTheSides) {
    using enum Gesture::GestureType;
    // Up and down need the vertical part to be the larger: 0.5 against 0.4 is Point, while the tie
    // at 1 and 1 goes to the right side. The centre falls to the left side, with Ok.
    const std::pair<Vector2, Gesture::GestureType> cases[] = {
        {{0.4f, 0.5f}, Point}, {{-0.4f, -0.5f}, Open}, {{0, 0}, Ok},       {{-1, 1}, Ok},
        {{-1, -1}, Ok},        {{1, 1}, Scissors},     {{1, -1}, Scissors}};
    for (const auto& [stick, expected] : cases) {
        const auto sector = GesturesInputController::GetTouchpadButton(stick);
        EXPECT_EQ(GesturesInputController::GetGestureTypeByTouchpadButton(sector), expected)
            << stick.x << " " << stick.y;
    }
}

class TorsoTest : public SceneTest {
protected:
    TorsoTest() {
        auto& tracker = torso.Add<TorsoTracker>();
        tracker.head = head;
        // One object stands for both hands, so they always pull the torso in the same direction.
        tracker.leftHand = tracker.rightHand = hands;
        tracker.maxTurnAngle = 60;
        tracker.minDistanceToTurn = 1;
        tracker.InitializeWithoutPlayer();
        tracker.InitializeWithPlayer();
    }

    // The signed difference by the short way, so that angles on either side of 0 compare as close.
    float YawFrom(float yaw) const { return DeltaAngle(yaw, torso.EulerAngles().y); }

    SceneObject& head = NewObject("Head", {0, 3.4f, 0});
    // Behind the head at first, so that the hands do not turn the torso until a test moves them.
    SceneObject& hands = NewObject("Hands", {0, 2, -0.5f});
    SceneObject& torso = NewObject("Torso");
};

TEST_F(TorsoTest, HangsBelowTheHeadLeansWithItAndKeepsStillUnderASteepLook) {
    head.SetRotation(Euler(0, 40, 0));
    Step(0.2f);
    // The torso hangs 1.6 below the head: 3.4 - 1.6 = 1.8. It leans by a quarter of the head's
    // pitch, so 30 degrees give 7.5.
    EXPECT_THAT(torso.Position(), IsNear({0, 1.8f, 0}));
    EXPECT_NEAR(YawFrom(40), 0, 0.01f);

    head.SetRotation(Euler(30, 40, 0));
    Step(0.2f);
    EXPECT_NEAR(torso.EulerAngles().x, 7.5f, 0.01f);

    // The head looks steeply down and also turns to 130, yet the torso must keep both its lean of
    // 7.5 and its yaw of 40.
    head.SetRotation(Euler(80, 130, 0));
    Step(1);
    EXPECT_NEAR(torso.EulerAngles().x, 7.5f, 0.01f);
    EXPECT_NEAR(YawFrom(40), 0, 0.01f);
}

TEST_F(TorsoTest, TurnsHalfWayToHandsHeldOutInFrontByTheShorterArc) {
    head.SetRotation(Euler(0, 350, 0));
    hands.SetPosition(Euler(0, 20, 0) * Vector3{0, 3, 1.5f});
    Step(1);
    // From 350 to 20 the short arc is 30 degrees, and half of it leads to 365, which is 5. A plain
    // average of the two numbers would be 185, almost straight backwards.
    EXPECT_NEAR(YawFrom(5), 0, 0.5f);
}

} // namespace Halvesk
