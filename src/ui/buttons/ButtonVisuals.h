#pragma once

#include "platform/math/Color.h"
#include "ui/buttons/VrButton.h"

namespace Halvesk {

class Image;
class WidgetOutline;

/// Highlights a button by outlines and by the colour of its borders. Any of them may be absent.
class VrButtonOutlineChange : public Component, public IVrButtonVisuals {
public:
    // Set by the template.
    Ref<WidgetOutline> outlineText;
    Ref<WidgetOutline> outlineObject;
    Ref<Image> leftBorderImage;
    Ref<Image> rightBorderImage;
    Color activeColor = Color::Hex(0xFFF6E1);
    Color normalColor;

    void ChangeVisualsOnButtonActivation() override { Show(true); }
    void ChangeVisualsOnButtonDeactivation() override { Show(false); }

private:
    void Show(bool isActive);
};

/// Keeps an outline right when it appears under a pointer that is already resting on its button.
class OutlineEnabler : public Component {
public:
    // Set by the template.
    Ref<VrButton> vrButton;
    Ref<Image> outlineImage;

private:
    void Enabled() override;
    void Disabled() override;
};

/// Makes a button's face dip when it is pressed, and spring back. It runs in a pause too.
class ButtonPressBounce : public Component {
public:
    Ref<SceneObject> face;

    void Bounce() { timeLeft = Duration; }

private:
    static constexpr float Duration = 0.15f;
    static constexpr float PressedScale = 0.9f;

    void Update() override;
    void Disabled() override;

    float timeLeft = 0;
};

} // namespace Halvesk
