/*
 * Turns presses of a key's collider part into its label, reported as text.
 * VRKeyboardButtonColliderBased colours the image and fires the event that
 * VRKeyboardButton::HandleClick listens to. Init must run before SetKeyText, since it finds the
 * label that SetKeyText writes to.
 */
#include "ui/keyboards/VRKeyboardButton.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void VRKeyboardButtonColliderBased::FireButton() {
    if (interactionEnabled) {
        PlayActionSound();
        // First, as the press may put this key's page away.
        ShowIfInteractive(pressedBackground);
        FireButtonEvent();
    }
}

void VRKeyboardButtonColliderBased::ActivateButton() {
    VrButton::ActivateButton();
    ShowIfInteractive(highlightBackground);
}

void VRKeyboardButtonColliderBased::DeactivateButton() {
    VrButton::DeactivateButton();
    ShowIfInteractive(normalBackground);
}

// Resets the colour even when interaction is off, so a key put away while pressed comes back in
// its normal colour.
void VRKeyboardButtonColliderBased::Disabled() {
    buttonImage->color = normalBackground;
}

void VRKeyboardButtonColliderBased::ShowIfInteractive(const Color& background) {
    if (interactionEnabled) {
        buttonImage->color = background;
    }
}

void VRKeyboardButton::Init() {
    // A second call would subscribe HandleClick again, and one press would then type twice.
    if (std::exchange(Initialized, true)) {
        return;
    }
    if (const Ref<SceneObject> picture = Object().FindChild("Image")) {
        icon = picture->Get<Image>();
    }
    label = Object().FindChild("Text")->Get<Text>();
    label->SetEnabled(!icon);
    Get<VRKeyboardButtonColliderBased>()->FireButtonEvent.Add(this, &VRKeyboardButton::HandleClick);
}

void VRKeyboardButton::SetKeyText(std::string_view value, bool ignoreIcon) {
    // The label is written even while the icon hides it, because HandleClick reports the label's
    // text.
    label->text = value;
    if (icon) {
        label->SetEnabled(ignoreIcon);
        icon->SetEnabled(!ignoreIcon);
    }
}

void VRKeyboardButton::HandleClick() {
    // A copy, since a layout key relabels itself.
    const std::string value = label->text;
    OnVRKeyboardBtnClick(value);
}

} // namespace Halvesk
