/*
 * Presses the buttons of the on-screen keyboards, or calls their key handlers, and compares the
 * text that results. Open builds a window with a text field above a keyboard, and Type then fires
 * buttons by caption, so Open has to come first. The entry holds the value being typed and the
 * field what is displayed; the two differ once the input is masked.
 */
#include "content/windows/KeyboardKit.h"
#include "content/windows/WindowKit.h"
#include "support/SceneTest.h"
#include "ui/buttons/PressableButtons.h"
#include "ui/keyboards/VRKeyboard.h"
#include "ui/keyboards/VRKeyboardLayouts.h"

namespace Halvesk {

namespace {

class KeyboardTest : public SceneTest {
protected:
    void Open(VRKeyboardDemo& (*addKeyboard)(const Area&, Text&, int), int maxLength) {
        Area window = AddWindow(NewObject(), "Window", {1200, 600});
        field = AddTextField(window.CutTop(80));
        entry = addKeyboard(window, *field, maxLength);
        window.Object().SetActive(true);
        StepFrames();
    }

    /// By caption, or by the name of a key that shows an icon.
    static void Type(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) {
            // The buttons are collected again for each key, because UP, 123 and abc change the
            // captions by which the next key is found.
            const std::vector<PressableButton> buttons = PressableButtons();
            const auto found = std::ranges::find_if(buttons, [key](const PressableButton& button) {
                return (button.caption.empty() ? button.name : button.caption) == key;
            });
            // A failed ASSERT leaves Type but not the test that called it: the remaining keys are
            // dropped, and the test's own checks still run.
            ASSERT_NE(found, buttons.end()) << key;
            found->collider->Get<VrButton>()->FireButton();
        }
    }

    Ref<Text> field;
    Ref<VRKeyboardDemo> entry;
};

TEST_F(KeyboardTest, TypesThroughBothCasesAndTheDigits) {
    Open(AddKeyboard, 24);
    // BACK takes the x away again, 123 and abc switch the layout, and ENTER adds no character.
    Type({"UP", "E", "UP", "l", "f", "x", "BACK", " ", "123", "4", "2", "abc", "ENTER", "."});
    EXPECT_EQ(entry->GetInputFieldLabelValue(), "Elf 42.");
}

TEST_F(KeyboardTest, APresetNameIsShownLiterallyEditedByCharacterAndReplacedByTheFirstKey) {
    Open(AddKeyboard, 24);
    entry->SetInputFieldLabelValue("<b>궁수</b>弓");
    // BACK removes the last character whole, though it is several bytes long. The a then replaces
    // what is left of the preset, and b is appended.
    Type({"BACK"});
    EXPECT_EQ(field->PlainText(), "<b>궁수</b>");
    Type({"a", "b"});
    EXPECT_EQ(field->PlainText(), "ab");
}

TEST_F(KeyboardTest, ALineStopsAtItsLengthAndAtItsWidth) {
    Open(AddKeyboard, 5);
    int changes = 0;
    entry->OnValueChanged.Add([&] { ++changes; });
    entry->TypeKey("ab");
    // Two characters and four more would make six, so the m is cut off at the limit of 5. Each
    // TypeKey counts as one change, however many characters it brings.
    entry->TypeKey(".com");
    EXPECT_EQ(entry->GetInputFieldLabelValue(), "ab.co");
    EXPECT_TRUE(entry->IsWholeCodeProvided());
    EXPECT_EQ(changes, 2);

    entry->maxOutputChars = 200;
    entry->TypeKey(std::string(100, 'W'));
    EXPECT_THAT(field->PreferredWidth(), testing::AllOf(testing::Gt(1150), testing::Lt(1240)));
}

TEST_F(KeyboardTest, TheFullLayoutRelabelsItsKeysAndPassesTheRestOn) {
    Open(AddKeyboard, 24);
    auto& full = entry->Object().FindChild("KeysLetters")->Add<VRKeyboardFull>();
    std::string passed;
    full.OnVRKeyboardBtnClick.Add([&](std::string_view value) { passed += value; });
    full.Init();
    const Text& eleventh = *full.Object().Children()[10]->GetInChildren<Text>();
    // Only x reaches the listener; the other four keys switch the layout. Coming back from the
    // symbols with abc keeps the upper case that UP had set.
    for (const auto& [key, label] : {std::pair{"x", "q"}, {"UP", "Q"}, {"sym", "!"}, {"abc", "Q"}, {"LOW", "q"}}) {
        full.HandleClick(key);
        EXPECT_EQ(eleventh.text, label) << key;
    }
    EXPECT_EQ(passed, "x");
}

TEST_F(KeyboardTest, TheSimpleKeyboardTypesTheNamesOfItsKeys) {
    SceneObject& root = Spawn([](SceneObject& root) {
        auto& keyboard = root.Add<VRKeyboard>();
        keyboard.text = root.Add<Text>();
        for (const char* name : {"활", "Backspace"}) {
            keyboard.keyboardKeys.emplace_back(root.AddChild(name).AddChild("Key").Add<VRKey>());
        }
        keyboard.keyboardKeys[1]->isBackSpace = true;
    });
    StepFrames();
    // Backspace comes first on an empty text and must do no harm; two letters and another
    // Backspace then leave one letter.
    for (const int key : {1, 0, 0, 1}) {
        root.Get<VRKeyboard>()->keyboardKeys[key]->KeyAction();
    }
    EXPECT_EQ(root.Get<Text>()->text, "활");
}

TEST_F(KeyboardTest, APasswordIsMaskedButKept) {
    Open(AddDigitPad, 4);
    entry->isMasked = true;
    Type({"7", "0", "1", "BACK"});
    EXPECT_EQ(entry->GetInputFieldLabelValue(), "70");
    EXPECT_EQ(field->text, "••");
    entry->SetInputFieldLabelValue("123");
    EXPECT_EQ(field->text, "•••");
}

} // namespace

} // namespace Halvesk
