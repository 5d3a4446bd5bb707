/*
 * Builds two signs for the escort: the arrow that glides along the road ahead of the cart, and the
 * board that shows the stage and the time. Both functions only put parts together and set their
 * fields; the movement and the texts are left to the controllers they wire.
 */
#include "content/templates/escort/EscortIndicators.h"

#include "content/models/escort/CartModels.h"
#include "content/templates/escort/CartTemplates.h"
#include "content/windows/WindowKit.h"
#include "coop/escort/PayloadGameTimeController.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/escort/indicators/CartDirectionIndicator.h"
#include "coop/escort/indicators/PayloadProgressDisplayController.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/widgets/Slider.h"

namespace Halvesk {

// Makes the template once and returns the same one on later calls. The pool element on its root
// lets the arrow be used again.
Template CartDirectionIndicatorTemplate() {
    static const Template arrow("CartDirectionIndicator", [](SceneObject& root) {
        root.Add<PrefabPoolElementController>();
        root.Add<RigidBody>(RigidBody::Kinematic);
        // Only the gates, which are triggers on the road, stop it.
        root.Add<Collider>(SphereShape{0.5f}).SetTrigger();
        auto& renderer = AddModel(root, "Arrow", RoadArrowMesh());
        renderer.SetMaterial(MakeMaterial({.color = Color::Hex(0xFFE9A0, 0.85f),
                                           .shading = Shading::Unlit,
                                           .blending = Blending::Alpha,
                                           .glow = 0.6f}));
        renderer.castsShadows = false;
        auto& indicator = root.Add<CartDirectionIndicator>();
        // The indicator is given the very renderer whose material is set above, with alpha
        // blending, so the arrow can be partly transparent.
        indicator.renderer = renderer;
        indicator.speed = 7;
        indicator.heightAboveTerrain = 0.25f;
        indicator.appearingSpeed = 1.2f;
        indicator.vanishingSpeed = 1.6f;
    });
    return arrow;
}

// Lays the board out from the top down. Each cut takes its strip off what is left, so the order of
// the lines is the order on the board: 110, 56 and 110 units, 276 of the 330.
PayloadProgressDisplayController& AddPayloadProgressBoard(SceneObject& place, PayloadGameTimeController& clock,
                                                          PayloadStageController& stages) {
    Area board = AddBoard(place, "ProgressBoard", {900, 330});
    auto& display = board.Object().Add<PayloadProgressDisplayController>();
    display.payloadGameTimeController = &clock;
    display.payloadStageController = &stages;
    display.stageProgressText = AddLabel(board.CutTop(110), {}, {.size = Kit::LargeText, .typeface = Typeface::Title});
    display.stateProgressSlider = AddBar(board.CutTop(56).Narrowed(760), Kit::RedInk);
    Area time = board.CutTop(110);
    // Cuts the left 460 units off the row; the scoreboard's time then takes what remains to the
    // right.
    display.gameTimeText = AddLabel(time.CutLeft(460), {}, {.align = TextAlign::Right, .color = Kit::FadedInk});
    display.scoreboardTimeText = AddLabel(time, {}, {.size = Kit::LargeText, .typeface = Typeface::Bold});
    return display;
}

} // namespace Halvesk
