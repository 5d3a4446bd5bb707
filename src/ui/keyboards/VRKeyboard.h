#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Halvesk {

class Text;

/// A key of the simple keyboard. Its parent has the key's image, and is named after what it types.
class VRKey : public Component {
public:
    /// The key's text, and whether it is the backspace.
    Event<const std::string&, bool> OnKeyClicked;

    // Set by the template.
    Color ActiveColor;
    Color NormalColor;
    bool isBackSpace = false;

    void KeyAction() { OnKeyClicked(Object().Parent()->name, isBackSpace); }
    void ActivateKey() { Tint(ActiveColor); }
    void DeactivateKey() { Tint(NormalColor); }

private:
    void Tint(const Color& color);
};

/// Types named keys straight into a text, without layouts or limits.
class VRKeyboard : public Component {
public:
    // Set by the template.
    std::vector<Ref<VRKey>> keyboardKeys;
    Ref<Text> text;

    void TypeLeter(const std::string& letter, bool isBackSpace);

private:
    void Start() override;
};

} // namespace Halvesk
