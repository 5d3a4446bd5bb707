/*
 * Checks that simulated keys, mouse and headset controls reach game code as it would read them in
 * its own update. A small component placed in the running scene records what it sees in each
 * frame, and the tests send commands, step the game and compare the records. Chords are tested
 * directly on the input action, by counting how often it reports a press.
 */
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/ScreenButtons.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

/// Game code that reads the desktop's keys and mouse, and asks for a button on the screen in every frame.
class KeyReader : public Component {
public:
    int f9Downs = 0;
    int f9Ups = 0;
    float horizontal = 0;
    float vertical = 0;
    std::optional<Vector2> pointer;
    int presses = 0;

private:
    void Update() override {
        // The two F9 counts add up over frames, so a key reported in more than one frame would
        // show. The axes and the pointer keep just the latest frame's values.
        f9Downs += Keyboard::WentDown(Key::F9);
        f9Ups += Keyboard::WentUp(Key::F9);
        horizontal = Keyboard::Axis("Horizontal");
        vertical = Keyboard::Axis("Vertical");
        pointer = Keyboard::Pointer();
        presses += ScreenButtons::Button({10, 10}, {150, 100}, "Probe");
    }
};

class DesktopInput : public GameTest {
protected:
    KeyReader& AddReader() {
        Launch();
        Step(0.1f);
        KeyReader& reader = Scenes::Active().Add("Reader").Add<KeyReader>();
        // Gives the reader its first updates, so its button has been asked for before a test looks
        // for it.
        Step(0.05f);
        return reader;
    }
};

TEST_F(DesktopInput, KeysAndAxesReachGameCodeBesideTheRig) {
    const KeyReader& reader = AddReader();
    Do("key F9 tap");
    Step(0.1f);
    EXPECT_EQ(reader.f9Downs, 1);
    EXPECT_EQ(reader.f9Ups, 1);

    struct Held {
        std::vector<std::string> keys;
        float horizontal;
        float vertical;
    };
    // Opposite keys cancel to 0, and two keys for the same direction give 1, not 2. Each row's
    // keys are released before the next row, or they would add to it.
    const Held table[] = {{{"Right"}, 1, 0},   {{"A"}, -1, 0},    {{"Left", "D"}, 0, 0},
                          {{"W", "Up"}, 0, 1}, {{"Down"}, 0, -1}, {{"Right", "D", "S"}, 1, -1}};
    for (const Held& held : table) {
        for (const std::string& key : held.keys) {
            Do("key " + key + " down");
        }
        Step(0.05f);
        EXPECT_EQ(reader.horizontal, held.horizontal) << held.keys.front();
        EXPECT_EQ(reader.vertical, held.vertical) << held.keys.front();
        for (const std::string& key : held.keys) {
            Do("key " + key + " up");
        }
    }
    Step(0.05f);
    EXPECT_EQ(reader.horizontal, 0);
    // Try is used in place of Do because the refusal is the expected answer.
    EXPECT_FALSE(Try("key Hyper tap")["ok"].get<bool>());
    EXPECT_FALSE(Try("key A sideways")["ok"].get<bool>());
}

TEST_F(DesktopInput, TheFreeMousePressesScreenButtonsWhereTheyAreDrawn) {
    const KeyReader& reader = AddReader();
    // There is no pointer until the first mouse command.
    EXPECT_FALSE(reader.pointer);
    const Json buttons = Do("buttons")["buttons"];
    const auto probe = std::ranges::find_if(buttons, [](const Json& button) { return button["name"] == "Probe"; });
    ASSERT_NE(probe, buttons.end());
    // The position is the centre of the rectangle: 10 + 150 / 2 = 85 and 10 + 100 / 2 = 60.
    EXPECT_EQ((*probe)["position"], Json::parse("[85.0, 60.0]"));

    Do("mouse 300 300 click");
    // The button covers x from 10 up to but not including 10 + 150 = 160, so 9 and 160 both miss,
    // while 159 with y 109 is the last pixel inside.
    Do("mouse 9 60 click");
    Do("mouse 160 60 click");
    EXPECT_EQ(reader.presses, 0);
    EXPECT_EQ(reader.pointer, Vector2(160, 60));
    Do("mouse 159 109 click");
    EXPECT_EQ(reader.presses, 1);
    // Moving over the button without a click must not press it.
    Do("mouse 20 20");
    Step(0.1f);
    EXPECT_EQ(reader.presses, 1);
    Do("click Probe");
    EXPECT_EQ(reader.presses, 2);
}

TEST_F(DesktopInput, AChordIsItsKeyOnTheDesktopAndHeldControlsInAHeadset) {
    Launch();
    InputAction& chord =
        Input::Chord("probe.chord", Key::F8, {{Hand::Left, Control::StickClick}, {Hand::Right, Control::StickClick}});
    // Asking again under the same name returns the existing action, and the F8 tap below still
    // works, so the first key is kept.
    EXPECT_EQ(&Input::Chord("probe.chord", Key::F7, {}), &chord);
    int pressed = 0;
    const Referable listener;
    chord.OnPressed.Add(&listener, [&] { ++pressed; });

    Do("key F8 tap");
    EXPECT_EQ(pressed, 1);
    // One of the two controls is not enough; the press is reported when the second joins it, and
    // letting go of either ends the chord.
    Do("input left.stickclick 1");
    Step(0.1f);
    EXPECT_EQ(pressed, 1);
    Do("input right.stickclick 1");
    Step(0.1f);
    EXPECT_EQ(pressed, 2);
    Do("input left.stickclick 0");
    Step(0.1f);
    EXPECT_FALSE(chord.IsPressed());
    // The action can also be driven by its own name, without its key or controls.
    Do("input probe.chord 1");
    Step(0.1f);
    EXPECT_EQ(pressed, 3);
    EXPECT_TRUE(chord.IsPressed());
}

} // namespace
} // namespace Halvesk
