/*
 * Builds a text line and the two keyboards that write into it, out of plates, labels and
 * collider-based buttons. A table of row widths is cut into keys, which take their labels one
 * after another from a list in VRKeyboardData. The object that holds the keys then gets the text
 * entry, tied to the caller's field and length limit, and the keyboard component that the entry
 * refers to. The field has to exist before its keyboard is made.
 */
#include "content/windows/KeyboardKit.h"

#include "content/windows/ButtonParts.h"
#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "ui/keyboards/VRKeyboardData.h"
#include "ui/keyboards/VRKeyboardLayouts.h"

#include <span>

namespace Halvesk {

namespace {

constexpr float KeyGap = 8;

// Null for a label without a picture, and AddKey then adds no icon.
Sprite IconOfKey(std::string_view label) {
    if (label == VRKeyboardData::BACK) {
        return Icons::Backspace();
    }
    if (label == VRKeyboardData::UP) {
        return Icons::ArrowUp();
    }
    return label == VRKeyboardData::ENTER ? Icons::Tick() : nullptr;
}

/// The key is named after the label that it starts with.
void AddKey(const Area& area, std::string_view label) {
    const Area face = area.Group(label == " " ? "Space" : std::string(label));
    auto& button = face.Object().Add<VRKeyboardButtonColliderBased>();
    MakePressable(button, face);
    face.Object().Add<VRKeyboardButton>();

    button.normalBackground = Color::Hex(0x7E5432);
    button.highlightBackground = Color::Hex(0xC98A2E);
    button.pressedBackground = Color::Hex(0x4A8A3E);
    button.buttonImage = AddPlate(face, button.normalBackground);
    button.buttonImage->bottomShade = 0.75f;

    // Made without text: in this function the label decides the object's name and the icon.
    AddLabel(face.Inset(6), {}, {.size = 44, .color = Kit::Cream, .typeface = Typeface::Bold});
    if (const Sprite icon = IconOfKey(label)) {
        AddIcon(face.Inset(12), icon, Kit::Cream);
    }
}

/// Each row is given by the widths of its keys.
void AddKeyRows(const Area& area, std::span<const std::string_view> labels,
                const std::vector<std::vector<float>>& rowWidths) {
    const std::vector<Area> rows = area.Rows(static_cast<int>(rowWidths.size()), KeyGap);
    // Runs on from row to row, so the list needs a label for every width: the letters' rows of 10,
    // 10, 9 and 5 keys take 34.
    std::size_t next = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const Area& key : rows[row].WeightedColumns(rowWidths[row], KeyGap)) {
            AddKey(key, labels[next++]);
        }
    }
}

VRKeyboardDemo& AddTextEntry(SceneObject& keyboard, Text& field, int maxLength) {
    auto& entry = keyboard.Add<VRKeyboardDemo>();
    entry.inputFieldLabel = field;
    entry.maxOutputChars = maxLength;
    return entry;
}

} // namespace

Text& AddTextField(const Area& area) {
    AddPlate(area, Palette::DarkWood);
    AddPlate(area.Inset(4), Color::Hex(0xFFF8E4), 7);
    return AddLabel(area.Inset(18, 6), {}, {.size = Kit::LargeText, .typeface = Typeface::Bold});
}

VRKeyboardDemo& AddKeyboard(const Area& area, Text& field, int maxLength) {
    const Area keyboard = area.Group("Keyboard");
    const std::vector<float> ten(10, 1);
    // Each of the four rows weighs 10 in total, such as 1.5 + 1 + 5 + 1 + 1.5, which keeps a key
    // of weight 1 at nearly the same width in each.
    AddKeyRows(keyboard.Group("KeysLetters"), VRKeyboardData::extraLettersLowercase,
               {ten, ten, {1.5f, 1, 1, 1, 1, 1, 1, 1, 1.5f}, {1.5f, 1, 5, 1, 1.5f}});
    const std::vector<float> three(3, 1);
    // Laid over the same area as the letters, in a group of its own. At a height of 380 its keys
    // span 494.
    AddKeyRows(keyboard.Narrowed(keyboard.Size().y * 1.3f).Group("KeysSpecials"), VRKeyboardData::extraSpecials,
               {three, three, three, three});

    VRKeyboardDemo& entry = AddTextEntry(keyboard.Object(), field, maxLength);
    entry.keyboardExtra = keyboard.Object().Add<VRKeyboardExtra>();
    return entry;
}

VRKeyboardDemo& AddDigitPad(const Area& area, Text& field, int maxLength) {
    const Area pad = area.Group("Keyboard");
    const std::vector<float> three(3, 1);
    // 2.05 rather than 2 takes in the gap that the wide key spans: at a width of 420 it comes to
    // about 277, as do two keys of the rows above with their gap.
    AddKeyRows(pad, VRKeyboardData::liteSpecials, {three, three, three, {2.05f, 1}});

    VRKeyboardDemo& entry = AddTextEntry(pad.Object(), field, maxLength);
    entry.keyboardLite = pad.Object().Add<VRKeyboardLite>();
    return entry;
}

} // namespace Halvesk
