#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Halvesk {

/// The player's eyes: it looks along its object's Z. While no camera is enabled, the view is black.
class Camera : public Component {
public:
    /// Vertical, in degrees, on a monitor. A headset has its own.
    float fieldOfView = 70;
    float nearPlane = 0.1f;
    float farPlane = 1500;
    /// One bit for each layer that it shows.
    std::uint32_t cullingMask = ~0u;
    /// Shown in place of the sky.
    std::optional<Color> background;
    /// Whether the game keeps it on the player's head. In a headset, one that stands still marks where the head was
    /// when it took over the view, and the player can look around from there.
    bool followsHead = true;
    /// Asks for a picture of the depth of the solids in its view as well as of their colours. The renderer keeps one
    /// for every view, for the water's shores, so the flag only records the wish.
    bool rendersDepthTexture = false;

    /// Just before and just after the renderer draws this camera's view, on the main thread. They are hooks on a
    /// camera that the renderer holds as it is, not a part of its state.
    mutable Event<> OnPreRender;
    mutable Event<> OnPostRender;

    /// The one that is drawn: of the enabled cameras, the last to be enabled. May be empty.
    static Ref<Camera> Main();
    static std::vector<Ref<Camera>> AllEnabled();

private:
    void Enabled() override;
    void Disabled() override;
};

/// Blurs the whole view of the camera on its object while it is enabled.
class ViewBlur : public Component {
public:
    /// From 0, sharp, to 1.
    float spread = 0;
};

/// Washes the whole view of the camera on its object with a colour while it is enabled, most strongly at the rim.
class ViewOverlay : public Component {
public:
    static constexpr float FullIntensity = 4;

    Color color = Color::Hex(0x8C0A0A, 0.85f);
    /// From 0, unseen, to FullIntensity, at which the rim has the colour's alpha.
    float intensity = FullIntensity;
};

/// Drains the colour from the whole view of the camera on its object while it is enabled, as a dead player sees it.
class GrayscaleImageEffect : public Component {
public:
    /// From 0, in full colour, to 1, in shades of grey.
    float amount = 1;
};

} // namespace Halvesk
