/*
 * Builds a stand with a burning torch that a player can take from it. The torch is a child of the
 * stand and carries its own flame, light, trigger and item controller, and the function returns
 * that controller. The heights of stand and torch both follow from the grip height, so the torch
 * keeps sitting in its holder if that changes.
 */
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/player/PlayerPieces.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/Outline.h"
#include "player/items/OutlineController.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"

namespace Halvesk {
namespace {

/// Where the torch's grip rests, above the floor.
constexpr float TorchGripHeight = 2.2f;

SharedMesh TorchStandMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& stand) {
        const Paint iron = Paint(Palette::DarkIron).Shiny(0.4f);
        // The pole ends at 1.7 and the iron cup below begins at 1.65, so they overlap and no gap
        // shows. The cup reaches up to 1.98, while the torch's lower end hangs at 1.85, inside it.
        stand.Lathe({{0.075f, 0.3f}, {0.055f, TorchGripHeight - 0.5f}}, Palette::DarkWood, 6);
        stand.Lathe(
            {{0.06f, TorchGripHeight - 0.55f}, {0.12f, TorchGripHeight - 0.35f}, {0.1f, TorchGripHeight - 0.22f}}, iron,
            6);
        // Three legs, a third of a turn apart, run from the pole out to 0.4 at the floor.
        for (const float yaw : {0.0f, 120.0f, 240.0f}) {
            stand.At({}, Euler(0, yaw, 0))
                .Tube({{{0, 0.6f, 0.04f}, 0.035f}, {{0, 0.25f, 0.2f}, 0.035f}, {{0, 0.02f, 0.4f}, 0.04f}}, iron, 4);
        }
    });
    return mesh;
}

/// Upright, with the origin in its grip.
SharedMesh HandTorchMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& torch) {
        torch.Lathe({{0.028f, -0.35f}, {0.04f, 0}, {0.055f, 0.6f}}, Palette::Wood, 6);
        // The leather spans the origin, from -0.13 to 0.14, so placing the torch's origin in a
        // hand puts the grip there.
        torch.Lathe({{0.045f, -0.13f}, {0.048f, 0.14f}}, Palette::DarkLeather, 6);
        torch.Lathe({{0.06f, 0.48f}, {0.1f, 0.56f}, {0.105f, 0.6f}}, Paint(Palette::Iron).Shiny(), 6);
        torch.Lump({0, 0.68f, 0}, {0.105f, 0.14f, 0.105f}, Paint(Palette::Fire).Glowing(0.7f).Mottled(0.25f));
    });
    return mesh;
}

// Makes the torch something a hand can take, and outlines it through the same interacter. The
// returned interacter is what the item controller needs.
PickableInteracter& MakeGrabbable(SceneObject& torch) {
    torch.SetLayer(LayerType::controller);
    auto& interacter = torch.Add<PickableInteracter>();
    interacter.isPickableWithOffhand = false;
    // Centred at 0.2 with a height of 1.1, the trigger covers the torch from its lower end at
    // -0.35 up to 0.75, in the flame.
    interacter.collider =
        torch.Add<Collider>(CapsuleShape{.radius = 0.14f, .height = 1.1f}, Vector3{0, 0.2f, 0}).SetTrigger();

    auto& highlight = torch.Add<OutlineController>();
    highlight.pickableInteracter = interacter;
    highlight.outline = torch.Add<Outline>();
    highlight.outline->width = 0.012f;
    return interacter;
}

} // namespace

PickableItemHandleController& AddTorchRack(Scene& scene, const Pose& floor) {
    SceneObject& rack = scene.Add("TorchRack", floor);
    AddModel(rack, "Stand", TorchStandMesh());

    SceneObject& torch = AddModel(rack, "Torch", HandTorchMesh(), {0, TorchGripHeight, 0}).Object();
    // What burns lights a cannon's fuse; as an item, an arrow that strikes it hurts nobody.
    SetTag(torch, TagType::Fire);
    // The light sits on the flame's object, which is a child of the torch, so both move along when
    // it is carried.
    Light& light = AddParticles(torch, "Flame", Particles::Fire(0.28f), {0, 0.75f, 0}).Object().Add<Light>();
    light.range = 4;
    light.intensity = 0.6f;

    torch.Add<NetworkView>();
    auto& item = torch.Add<PickableItemHandleController>();
    item.pickableInteracter = MakeGrabbable(torch);
    item.mainItemTransform = torch;
    // Both hands share one pose, tilted by 8 degrees. It hangs below the rack and not the torch,
    // so it does not move when the torch does.
    item.rightHandleOnOculusControllerPlacement = item.leftHandleOnOculusControllerPlacement =
        rack.AddChild("PoseInHand", {}, Euler(8, 0, 0));
    return item;
}

} // namespace Halvesk
