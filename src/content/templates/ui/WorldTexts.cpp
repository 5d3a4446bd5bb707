#include "content/templates/ui/WorldTexts.h"

#include "content/windows/WindowKit.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widget.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

FloatTextCanvas& MakeWorldText(SceneObject& object, float letterHeight) {
    constexpr float FontSize = 100;

    const Area canvas = AddCanvas(object, "Canvas", {22 * FontSize, 8 * FontSize});
    canvas.Object().SetLocalScale(letterHeight / FontSize);
    auto& text = object.Add<FloatTextCanvas>();
    text.canvasGroup = canvas.Object().Add<CanvasGroup>();
    text.backdrop = AddPlate(canvas, Palette::DarkLeather.Shaded(0.6f).WithAlpha(0.92f), FontSize / 3);
    text.backdrop->SetEnabled(false);
    // Or it would melt into the dark rows of a scoreboard.
    auto& rim = text.backdrop->Object().Add<WidgetOutline>();
    rim.color = Palette::Gold;
    rim.width = FontSize / 14;
    text.TextComponent =
        AddLabel(canvas, {}, {.size = FontSize, .color = Kit::Cream, .typeface = Typeface::Bold, .isOutlined = true});
    return text;
}

Template FloatingTextTemplate() {
    static const Template floatingText("Floating text", [](SceneObject& root) {
        root.SetActive(false);
        // Its size is multiplied by twice its distance, so this is about half the angle of a letter, in radians.
        MakeWorldText(root, 0.018f).SetEnabled(false);
        root.GetInChildren<Canvas>(Inactive::Include)->isOnTop = true;
    });
    return floatingText;
}

} // namespace Halvesk
