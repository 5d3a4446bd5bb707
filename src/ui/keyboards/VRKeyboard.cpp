/*
 * Subscribes to the listed keys at the start and edits the text in place on each click.
 */
#include "ui/keyboards/VRKeyboard.h"

#include "platform/system/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void VRKey::Tint(const Color& color) {
    Object().Parent()->Get<Image>()->color = color;
}

void VRKeyboard::Start() {
    for (const Ref<VRKey>& key : keyboardKeys) {
        key->OnKeyClicked.Add(this, &VRKeyboard::TypeLeter);
    }
}

// For a backspace the letter is ignored, so the name of that key's parent is not typed.
void VRKeyboard::TypeLeter(const std::string& letter, bool isBackSpace) {
    if (!isBackSpace) {
        text->text += letter;
    } else if (!text->text.empty()) {
        RemoveLastCharacter(text->text);
    }
}

} // namespace Halvesk
