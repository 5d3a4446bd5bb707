/*
 * Shows a button's state through outlines, border colours and a short bounce.
 */
#include "ui/buttons/ButtonVisuals.h"

#include "platform/widgets/Image.h"

namespace Halvesk {

void VrButtonOutlineChange::Show(bool isActive) {
    for (const Ref<WidgetOutline>& outline : {outlineObject, outlineText}) {
        if (outline) {
            outline->SetEnabled(isActive);
        }
    }
    for (const Ref<Image>& border : {leftBorderImage, rightBorderImage}) {
        if (border) {
            border->color = isActive ? activeColor : normalColor;
        }
    }
}

void OutlineEnabler::Enabled() {
    if (vrButton->IsOverButton()) {
        outlineImage->SetEnabled(true);
    }
}

void OutlineEnabler::Disabled() {
    outlineImage->SetEnabled(false);
}

void ButtonPressBounce::Update() {
    if (timeLeft > 0) {
        timeLeft -= Time::UnscaledDelta();
        // The face is smallest right after the press and grows back: 0.15 s left gives 0.9, 0.075
        // s gives 0.95.
        face->SetLocalScale(Lerp(1, PressedScale, timeLeft / Duration));
    }
}

// Without this, a face hidden in mid-bounce would come back still shrunken.
void ButtonPressBounce::Disabled() {
    timeLeft = 0;
    face->SetLocalScale(1);
}

} // namespace Halvesk
