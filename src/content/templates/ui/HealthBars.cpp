#include "content/templates/ui/HealthBars.h"

#include "archery/hits/HealthStateController.h"
#include "content/windows/WindowKit.h"
#include "ui/health/HealthBarController.h"

namespace Halvesk {

HealthBarController& AddHealthBar(SceneObject& parent, HealthStateController& health, float height) {
    const Area canvas = AddCanvas(parent, "Health bar", {400, 56});
    canvas.Object().SetLocalPosition({0, height, 0});
    auto& bar = canvas.Object().Add<HealthBarController>();
    bar.healthStateController = health;
    bar.healthBarScalingFactor = 0.035f;
    bar.BackgroundPart = AddPlate(canvas, Palette::Charcoal, 12);

    // The fill grows from its left end.
    const Area background(bar.BackgroundPart->Object(), canvas.Size());
    const Area fill = background.Inset(8);
    bar.FillBarPart = AddPlate(fill.Shifted({-fill.Size().x / 2, 0}), Color::Hex(0xE03A2C), 0);
    bar.FillBarPart->pivot = {0, 0.5f};
    bar.FillBarPart->bottomShade = 0.7f;
    bar.OutlinePart = AddPlate(background, Palette::Bone, 12);
    bar.OutlinePart->frameWidth = 6;
    return bar;
}

} // namespace Halvesk
