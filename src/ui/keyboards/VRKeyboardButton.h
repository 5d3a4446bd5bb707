#pragma once

#include "platform/math/Color.h"
#include "ui/buttons/VrButton.h"

#include <string_view>

namespace Halvesk {

class Image;
class Text;

/// The base of keys and of keyboards, which both report labels.
class VRKeyboardBase : public Component {
public:
    Event<std::string_view> OnVRKeyboardBtnClick;

protected:
    bool Initialized = false;
};

/// The pressable part of a key, which colours the image on its object.
class VRKeyboardButtonColliderBased : public VrButton {
public:
    // Set by the template.
    Ref<Image> buttonImage;
    Color normalBackground;
    Color pressedBackground;
    Color highlightBackground;

    void FireButton() override;
    void ActivateButton() override;
    void DeactivateButton() override;
    void ButtonUp() override { ShowIfInteractive(normalBackground); }

private:
    void Disabled() override;

    void ShowIfInteractive(const Color& background);
};

/// One key. Its label is the child "Text"; a child "Image" is shown in place of that.
class VRKeyboardButton : public VRKeyboardBase {
public:
    void Init();
    void SetKeyText(std::string_view value, bool ignoreIcon = false);
    void HandleClick();

private:
    Ref<Text> label;
    Ref<Image> icon;
};

} // namespace Halvesk
