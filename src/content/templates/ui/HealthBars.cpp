/*
 * Builds three kinds of health bar from one framed layout. AddFramedBar makes the canvas, adds the
 * controller to it and hands it the background, fill and outline. The public functions then choose
 * width and frame colour and connect the source of health. The carried bar gets no
 * HealthStateController, only its carrier, and is hidden before it is returned.
 */
#include "content/templates/ui/HealthBars.h"

#include "archery/hits/HealthStateController.h"
#include "content/windows/WindowKit.h"
#include "ui/health/CanvasBasedHealthbarController.h"
#include "ui/health/HealthBarController.h"
#include "ui/health/HealthBarGenericController.h"

namespace Halvesk {

namespace {

/// On a canvas of its own. The fill and the frame are children of the background.
template <class Bar>
Bar& AddFramedBar(SceneObject& parent, float height, float width, const Color& frame) {
    const Area canvas = AddCanvas(parent, "Health bar", {width, 56});
    canvas.Object().SetLocalPosition({0, height, 0});
    auto& bar = canvas.Object().Add<Bar>();
    bar.BackgroundPart = AddPlate(canvas, Palette::Charcoal, 12);

    // The fill grows from its left end.
    const Area background(bar.BackgroundPart->Object(), canvas.Size());
    const Area fill = background.Inset(8);
    // On a canvas of 400 by 56 the fill is 384 by 40. The shift puts its centre at x = -192, and
    // the pivot on its left edge then makes it reach from -192 to 192 again, so a change of width
    // moves only the right end.
    bar.FillBarPart = AddPlate(fill.Shifted({-fill.Size().x / 2, 0}), Color::Hex(0xE03A2C), 0);
    bar.FillBarPart->pivot = {0, 0.5f};
    bar.FillBarPart->bottomShade = 0.7f;
    bar.OutlinePart = AddPlate(background, frame, 12);
    bar.OutlinePart->frameWidth = 6;
    return bar;
}

} // namespace

HealthBarController& AddHealthBar(SceneObject& parent, HealthStateController& health, float height) {
    auto& bar = AddFramedBar<HealthBarController>(parent, height, 400, Palette::Bone);
    bar.healthStateController = health;
    bar.healthBarScalingFactor = 0.035f;
    return bar;
}

CanvasBasedHealthbarController& AddBossHealthBar(SceneObject& parent, HealthStateController& health, float height) {
    auto& bar = AddFramedBar<CanvasBasedHealthbarController>(parent, height, 560, Palette::Gold);
    bar.healthStateController = health;
    bar.parentToRotate = bar.Object();
    // Turning applies to the whole canvas but scaling to the background, which takes the fill and
    // the outline along as its children.
    bar.parentObjtoScale = bar.BackgroundPart->Object();
    bar.healthBarScalingFactor = 0.04f;
    bar.timeToShowHealthBarAfterHit = 6;
    return bar;
}

HealthBarGenericController& AddCarriedHealthBar(SceneObject& carrier, float height) {
    auto& bar = AddFramedBar<HealthBarGenericController>(carrier, height, 480, Palette::Bone);
    bar.healthBaredObject = carrier;
    bar.healthBarScalingFactor = 0.035f;
    bar.HideHealthBar();
    return bar;
}

} // namespace Halvesk
