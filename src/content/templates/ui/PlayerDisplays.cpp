/*
 * Builds what a player sees around the hands, the head and the teleport markers: laser pointers, a
 * name label, a death indicator and a hint text. Both pointers share one template and differ in
 * their class and in the rig that the menu pointer is given. The label and the hint are the same
 * world text with different settings. Pointers, label and death indicator come back switched off,
 * so whoever owns them has to turn them on.
 */
#include "content/templates/ui/PlayerDisplays.h"

#include "content/models/MeshBuilder.h"
#include "content/models/archery/ArrowModels.h"
#include "content/templates/ui/WorldTexts.h"
#include "content/windows/WindowKit.h"
#include "foundation/layers/LayerType.h"
#include "platform/input/Input.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/TrailRenderer.h"
#include "platform/widgets/Canvas.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/match/DeathIndicatorEffectController.h"
#include "ui/pointers/SteamVR_MenuLaserPointer.h"

namespace Halvesk {

namespace {

template <class Pointer>
Pointer& AddPointer(SceneObject& hand, HandSide side) {
    // A static in a template exists once for each pointer class, so both hands share a cube of
    // side 1.
    static const SharedMesh cube = BuildMesh([](const MeshBuilder& beam) { beam.Box({}, Vector3{1}, Colors::White); });

    auto& pointer = hand.AddChild("Laser pointer").Add<Pointer>();
    // Disables the component and leaves its object active, unlike the label and the death
    // indicator below, which are inactive as objects.
    pointer.SetEnabled(false);
    pointer.uiInteractionInput = Input::Action(side == HandSide::Left ? Hand::Left : Hand::Right, Control::Trigger);
    pointer.beamMesh = cube;
    pointer.color = Color::Hex(0x4FE3FF);
    pointer.thickness = 0.012f;
    pointer.layerMask = LayerMask::Of(LayerType::ui);
    return pointer;
}

} // namespace

SteamVR_LaserPointer& AddLaserPointer(SceneObject& hand, HandSide side) {
    return AddPointer<SteamVR_LaserPointer>(hand, side);
}

// Returned as the base class, so callers handle both pointers alike.
SteamVR_LaserPointer& AddMenuLaserPointer(SceneObject& hand, HandSide side, SceneObject& rig) {
    auto& pointer = AddPointer<SteamVR_MenuLaserPointer>(hand, side);
    pointer.myPlatform = rig;
    return pointer;
}

// The letters grow with distance and so keep their apparent size: at a distance of 10 the factor
// is 3, which makes them 0.1 * 3 = 0.3 high.
FloatTextCanvas& AddNameLabel(SceneObject& parent, SceneObject& head) {
    SceneObject& label = parent.AddChild("Name label");
    label.SetActive(false);
    // Its size is multiplied by 0.3 of its distance.
    FloatTextCanvas& text = MakeWorldText(label, 0.1f);
    text.isPlayerName = true;
    text.playerHeadForPlayerNameTransform = head;
    text.playerNameHeight = 0.6f;
    text.playerNameHeightDistanceModifier = 0.025f;
    return text;
}

DeathIndicatorEffectController& AddDeathIndicator(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Death indicator");
    object.SetActive(false);
    auto& effect = object.Add<DeathIndicatorEffectController>();
    effect.arrow = AddModel(object, "Arrow", OrcArrowMesh()).Object();

    effect.trailRenderer = effect.arrow->Add<TrailRenderer>();
    // No trail is drawn until other code turns emission on, so placing the arrow leaves no streak.
    effect.trailRenderer->isEmitting = false;
    // Wide enough, and lit far enough round the killer, to be followed back from the platform at a glance.
    effect.trailRenderer->startWidth = 0.12f;
    effect.trailRenderer->endWidth = 0.4f;

    // The light has a child object of its own beside the arrow, so the two can be moved apart.
    effect.hitLightIndicator = object.AddChild("Light");
    auto& light = effect.hitLightIndicator->Add<Light>();
    light.color = Color::Hex(0xFF4030);
    light.range = 28;
    return effect;
}

Template TeleportHintTemplate() {
    // Made on the first call; later calls return the same template. The function inside sets up
    // the root it is given.
    static const Template hint("Teleport hint", [](SceneObject& root) {
        FloatTextCanvas& text = MakeWorldText(root, 1.1f);
        text.isShootToTeleportIndicator = true;
        text.lifeTime = 60;
        text.vanishTime = 2;
    });
    return hint;
}

} // namespace Halvesk
