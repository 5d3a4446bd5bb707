/*
 * Paints the round pictures shown over the siege engines and hangs one of them over a usable
 * thing. The four sprite functions share one backing and keep what they paint in a local static,
 * so a picture is painted on its first request and reused after that. AddUseIcon then puts such a
 * sprite on a small canvas and links it to the thing it stands for.
 */
#include "content/scenes/siege/UseIcons.h"

#include "content/models/Palette.h"
#include "content/models/SpritePainter.h"
#include "foundation/layers/LayerType.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "ui/indicators/InteractableItemIcon.h"

namespace Halvesk {
namespace {

constexpr Color Backing = Color::Hex(0x2A2628, 0.8f);
/// The image's side, in the canvas's units.
constexpr float IconPixels = 100;

// Call this before the picture's own shapes, as it is the background they are laid on. The ring
// lies inside the disc's edge, 0.9 against 0.96, so a dark rim is left around the gold.
void PaintBacking(SpritePainter& icon) {
    icon.Disc({}, 0.96f, Backing);
    icon.Ring({}, 0.9f, 0.07f, Palette::Gold);
}

} // namespace

/// A rock in flight over the arm that throws it.
Sprite CatapultIcon() {
    static const Sprite sprite = PaintSprite([](SpritePainter& icon) {
        PaintBacking(icon);
        icon.Arc({-0.3f, -0.7f}, 1.0f, 15, 72, 0.09f, Palette::Sand);
        icon.Disc({0.4f, 0.38f}, 0.22f, Palette::PaleStone);
        icon.Box({0, -0.55f}, {1.2f, 0.18f}, Palette::Gold);
        icon.Line({{-0.45f, -0.46f}, {-0.05f, 0.18f}}, 0.12f, Palette::Gold);
    });
    return sprite;
}

/// A horn, its bell raised.
Sprite HornIcon() {
    static const Sprite sprite = PaintSprite([](SpritePainter& icon) {
        PaintBacking(icon);
        icon.Polygon(
            {{-0.62f, -0.1f}, {0.3f, 0.22f}, {0.56f, 0.58f}, {0.64f, -0.2f}, {0.28f, -0.12f}, {-0.62f, -0.22f}},
            Palette::Bone);
        icon.Line({{-0.64f, -0.16f}, {-0.48f, -0.16f}}, 0.16f, Palette::Bronze);
        icon.Line({{0.5f, 0.58f}, {0.66f, -0.22f}}, 0.08f, Palette::Bronze);
    });
    return sprite;
}

/// A bolt laid across a drawn bow.
Sprite BallistaIcon() {
    static const Sprite sprite = PaintSprite([](SpritePainter& icon) {
        PaintBacking(icon);
        icon.Arc({0, -0.75f}, 1.0f, -48, 48, 0.1f, Palette::Gold);
        // The string meets the bow's tips: the arc reaches 48 degrees to either side of straight
        // up from (0, -0.75), and with a radius of 1 that gives (±0.74, -0.08).
        icon.Line({{-0.74f, -0.08f}, {0, -0.5f}, {0.74f, -0.08f}}, 0.04f, Palette::Bone);
        icon.Line({{0, -0.62f}, {0, 0.5f}}, 0.08f, Palette::PaleStone);
        icon.Polygon({{-0.14f, 0.46f}, {0.14f, 0.46f}, {0, 0.72f}}, Palette::PaleStone);
    });
    return sprite;
}

/// A burning torch.
Sprite TorchIcon() {
    static const Sprite sprite = PaintSprite([](SpritePainter& icon) {
        PaintBacking(icon);
        icon.Line({{0.12f, -0.7f}, {-0.06f, 0.05f}}, 0.14f, Palette::Wood);
        icon.Glow({-0.06f, 0.3f}, 0.5f, Palette::Fire.WithAlpha(0.8f));
        icon.Polygon({{-0.28f, 0.08f}, {0.16f, 0.08f}, {0.1f, 0.36f}, {-0.06f, 0.72f}, {-0.2f, 0.4f}}, Palette::Fire);
        icon.Polygon({{-0.16f, 0.1f}, {0.06f, 0.1f}, {0.02f, 0.3f}, {-0.06f, 0.48f}, {-0.14f, 0.3f}}, Palette::Flame);
    });
    return sprite;
}

// The holder marks the place and the icon is its child. The child is what is returned, so a caller
// who wants to move the whole thing needs its parent.
SceneObject& AddUseIcon(SceneObject& parent, const Vector3& at, Sprite sprite, IWithIcon& usable, float width) {
    SceneObject& holder = parent.AddChild("IconHolder", at);
    SceneObject& icon = holder.AddChild("Icon");
    icon.SetLayer(LayerType::ui);
    // The canvas is laid out in pixels, so the scale brings it down to units: the default width of
    // 0.5 gives 0.005, and 100 pixels span half a unit.
    icon.SetLocalScale(width / IconPixels);
    icon.Add<Canvas>();
    auto& image = icon.Add<Image>();
    image.size = Vector2{IconPixels};
    image.sprite = std::move(sprite);
    auto& pulse = icon.Add<InteractableItemIcon>();
    pulse.connectedObject = &usable;
    return icon;
}

} // namespace Halvesk
