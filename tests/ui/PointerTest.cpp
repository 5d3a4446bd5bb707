/*
 * Aims a laser pointer from a hand at windows and checks what it highlights, presses and scrolls.
 * The fixture is itself the input source: Pull sets the trigger value that Poll reports for the
 * right hand, and AimAt turns the hand, both stepping frames so that the pointer reacts.
 * TakePointer has to come before either has an effect on a window.
 */
#include "content/templates/ui/PlayerDisplays.h"
#include "content/windows/WindowKit.h"
#include "platform/input/Input.h"
#include "support/SceneTest.h"
#include "ui/buttons/ButtonListeners.h"
#include "ui/pointers/MoveScrollRect.h"
#include "ui/pointers/SteamVR_LaserPointer.h"
#include "ui/pointers/UILasersController.h"

namespace Halvesk {

namespace {

/// A hand at the origin, and a window five units ahead.
class PointerTest : public SceneTest, public InputSource {
protected:
    PointerTest() {
        Input::SetSource(this);
        window.Object().SetActive(true);
    }
    ~PointerTest() override {
        // The source is this fixture, so it is unregistered before the object goes away. The time
        // scale is restored because one test stops time.
        Input::SetSource(nullptr);
        Time::SetScale(1);
    }

    void Poll(InputState& state) override { state[Hand::Right].Set(Control::Trigger, trigger); }
    void Pulse(Hand, float, float) override {}
    std::string DeviceModel() const override { return {}; }

    SteamVR_LaserPointer& TakePointer(bool isForMenu) {
        // The hand stays inactive while the pointer is added, and is switched on once the pointer
        // is complete.
        hand.SetActive(false);
        auto& pointer =
            isForMenu ? AddMenuLaserPointer(hand, HandSide::Right, hand) : AddLaserPointer(hand, HandSide::Right);
        hand.SetActive(true);
        pointer.InitializeWithPlayer(true);
        return pointer;
    }

    void AimAt(const Vector3& point) {
        hand.LookAt(point);
        StepFrames();
    }

    void Pull(float value) {
        trigger = value;
        StepFrames();
    }

    SceneObject& hand = NewObject("Hand");
    Area window = AddWindow(NewObject("Menu", {0, 0, 5}), "Window", {800, 600});
    float trigger = 0;
    int presses = 0;
};

TEST_F(PointerTest, HighlightsAndPressesWhatItRestsOnEvenInAPause) {
    Time::SetScale(0);
    const std::vector<Area> places = CutButtonRow(window, 2);
    const Button left = AddButton(places[0], "Left", "Left");
    const Button right = AddButton(places[1], "Right", "Right").OnPress(hand, [this] { ++presses; });
    int exits = 0;
    TakePointer(false).PointerOut.Add([&] { ++exits; });

    AimAt(left.object.Position());
    EXPECT_TRUE(left.button.IsOverButton());
    AimAt(right.object.Position());
    EXPECT_FALSE(left.button.IsOverButton());
    EXPECT_TRUE(right.button.IsOverButton());
    Pull(1);
    // Holding the trigger for more frames must not add presses to an ordinary button.
    StepFrames(5);
    Pull(0);
    EXPECT_EQ(presses, 1);

    AimAt({0, 9, 1});
    Pull(1);
    EXPECT_FALSE(right.button.IsOverButton());
    // One exit came from moving off the left button and one from leaving the right one for empty
    // space, where the pull presses nothing.
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(presses, 1);
}

TEST_F(PointerTest, TheBeamRunsFromTheHandToWhatItHitsWithoutAPress) {
    TakePointer(false);
    AimAt({0, 0, 5});
    const SceneObject& beam = *hand.FindChild("Beam");
    // The beam is one unit long in its own space, so its ends at -0.5 and 0.5 must land on the
    // hand and on the window at depth 5.
    EXPECT_THAT(beam.TransformPoint({0, 0, -0.5f}), IsNear({0, 0, 0}, 0.01f));
    EXPECT_THAT(beam.TransformPoint({0, 0, 0.5f}), IsNear({0, 0, 5}, 0.01f));
}

TEST_F(PointerTest, AResizedButtonIsHitByItsNewBox) {
    const Button button = AddButton(window.Centered({100, 100}), "Grow", "Grow");
    auto& resize = button.object.Add<ButtonResizeController>();
    resize.ButtonCollider = button.collider;
    resize.normalScale = {100, 100, 8};
    resize.hugeScale = {600, 100, 8};
    TakePointer(false);
    // The aim is one unit beside the centre: outside the box of width 100, inside that of width
    // 600. ChangeScale switches between the two, so the third round misses again.
    for (const bool isHit : {false, true, false}) {
        AimAt({1, 0, 5});
        EXPECT_EQ(button.button.IsOverButton(), isHit);
        resize.ChangeScale();
    }
}

TEST_F(PointerTest, ALongClickRepeatsUntilTheTriggerIsLetGo) {
    AddButton(window, "Hold", "Hold").OnPress(hand, [this] { ++presses; }).button.hasLongClick = true;
    TakePointer(true);
    AimAt({0, 0, 5});
    Pull(1);
    // The step in Pull and these three frames make four presses. The frames after the release must
    // add none.
    StepFrames(3);
    Pull(0);
    StepFrames(3);
    EXPECT_EQ(presses, 4);
}

TEST_F(PointerTest, DraggingScrollsAListBeyondItsDeadZoneAndWithinItsEnds) {
    const MoveScrollRect& list = *AddScrollList(window, 1000).Object().GetInParents<MoveScrollRect>();
    TakePointer(true);
    AimAt({0, 0, 5});
    Pull(1);
    const auto positionAfterDragTo = [&](float height) {
        AimAt({0, height, 5});
        Step(1);
        return list.VerticalPosition();
    };
    // The list starts at its top, 1, and a drag of 0.01 stays in the dead zone. The next 0.1 moves
    // it by 0.2. Dragging to height 1 goes far past the end and stops at 0, yet coming back by 0.1
    // gives 0.2 at once: the excess is not saved up. After the release, aiming elsewhere moves
    // nothing.
    EXPECT_NEAR(positionAfterDragTo(0.01f), 1, 0.001f);
    EXPECT_NEAR(positionAfterDragTo(0.11f), 0.8f, 0.01f);
    EXPECT_NEAR(positionAfterDragTo(1), 0, 0.001f);
    EXPECT_NEAR(positionAfterDragTo(0.9f), 0.2f, 0.01f);
    Pull(0);
    EXPECT_NEAR(positionAfterDragTo(0), 0.2f, 0.01f);
}

TEST_F(PointerTest, OnlyThePointersThatWereSwitchedOffComeBack) {
    SteamVR_LaserPointer& used = TakePointer(true);
    SteamVR_LaserPointer& spare = TakePointer(true);
    // This pointer is already off when the lasers are disabled, so restoring them must not switch
    // it on.
    spare.InitializeWithoutPlayer();
    NewObject().Add<UILasersController>().lasers = {used, spare};

    UILasersController::OnDisableLasers();
    EXPECT_FALSE(used.IsEnabled());
    UILasersController::OnRestoreLasers();
    EXPECT_TRUE(used.IsEnabled());
    EXPECT_FALSE(spare.IsEnabled());
}

} // namespace

} // namespace Halvesk
