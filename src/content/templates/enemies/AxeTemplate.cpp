/*
 * Builds a throwing axe: a kinematic body with trigger colliders, a mesh, sounds for its flight
 * and for what it strikes, a red wake, and the parts that let it freeze and burst. The root
 * carries the AxeController, which is given the renderer, the materials, the sounds and the handle
 * as they are made. Both templates are function-local statics, made on first use and handed out as
 * copies.
 */
#include "content/templates/enemies/AxeTemplate.h"

#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/enemies/EnemyWeapons.h"
#include "content/sounds/enemies/EnemySounds.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "enemies/axes/AxeController.h"
#include "enemies/axes/AxeFreeze.h"
#include "enemies/axes/AxeSnapper.h"
#include "enemies/death/ExplodeObject.h"
#include "foundation/layers/LayerType.h"
#include "foundation/pools/ParentReseter.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

constexpr std::array<IceChunk, 3> AxeChunks{{{{0, 0.4f, 0.35f}, {0.2f, 0.6f, 0.55f}},
                                             {{0, 0.1f, -0.05f}, {0.2f, 0.6f, 0.2f}},
                                             {{0, -0.55f, 0}, {0.2f, 0.6f, 0.2f}}}};

Template AxeIceBurstTemplate() {
    static const Template burst("AxeIceBurst", [](SceneObject& root) {
        AddParticles(root, "Splinters", Particles::Debris(Palette::Ice, 1.2f));
        AddParticles(root, "Mist", Particles::Puff(Palette::Snow, 1.2f));
    });
    return burst;
}

// The renderer is handed in, so the mesh has to be on the root first.
void AddAxeFreezing(SceneObject& root, MeshRenderer& renderer) {
    auto& freeze = root.Add<AxeFreeze>();
    freeze.axeRenderer = renderer;
    freeze.freezeMaterial = EnemyIceMaterial();
    freeze.explodeObject = AddIceBody(root, AxeChunks);
    freeze.explosionParticle = AxeIceBurstTemplate();
    freeze.iceBreakSounds = IceShatterSounds();
    // A source of its own, so that breaking ice does not take over one that carries the whoosh or
    // a hit.
    freeze.audioSource = root.Add<AudioSource>();
}

/// A red wake, so that the target sees the axe coming in time to step aside.
void AddAxeWake(SceneObject& root) {
    // Emission is by distance alone. A particle lives 0.4 seconds, so the cap of 48 is reached
    // only at 30 units a second: 30 * 4 * 0.4 = 48.
    AddParticles(root, "Wake",
                 {.rate = 0,
                  .ratePerDistance = 4,
                  .maxParticles = 48,
                  .speed = 0,
                  .lifetime = 0.4f,
                  .size = 0.9f,
                  .sizeOverLife = {{0, 1}, {1, 0.2f}},
                  .color = Palette::Red.WithAlpha(0.45f),
                  .glow = 0.3f});
}

void BuildThrownAxe(SceneObject& root) {
    // Made with the first axe and shared by the later ones, so a change to it at run time would
    // show on all of them.
    static const SharedMaterial ghost =
        MakeMaterial({.color = Palette::Ice, .blending = Blending::Alpha, .opacity = 0.5f, .rim = 0.6f});

    root.SetLayer(LayerType::axe);
    root.Add<NetworkView>();
    root.Add<RigidBody>(RigidBody::Kinematic);
    root.Add<Collider>(SphereShape{0.4f}).SetTrigger();
    auto& renderer = root.Add<MeshRenderer>(ThrowingAxeMesh());

    auto& axe = root.Add<AxeController>();
    axe.poolElement = root.Add<PhotonPrefabPoolElement>();
    axe.axeMeshRenderer = renderer;
    axe.defaultAxeMeshRendererMaterial = PlainEnemyMaterial();
    axe.ghostMaterial = ghost;
    axe.axeWhoosh = root.Add<AudioSource>(AxeWhooshSound(), 0.4f);
    axe.woodHit = root.Add<AudioSource>(AxeInWoodSound(), 0.6f);
    axe.stoneHit = root.Add<AudioSource>(AxeOnStoneSound(), 0.5f);
    // Offline it is left behind, to be heard where the axe struck, and comes back with the axe to its pool.
    SceneObject& flesh = root.AddChild("FleshSound");
    flesh.Add<ParentReseter>();
    axe.playerFlesh = flesh.Add<AudioSource>(AxeInFleshSound(), 0.4f);

    SceneObject& handle = root.AddChild("Handle", Axis::Down * 0.3f);
    // Centred 0.3 down and 1 long, the box spans -0.8 to 0.2, so it reaches below the sphere,
    // which ends at -0.4.
    handle.Add<Collider>(BoxShape{{0.15f, 1, 0.15f}}).SetTrigger();
    axe.AxeHandle = handle.Add<AxeHandle>();

    AddAxeWake(root);
    AddAxeFreezing(root, renderer);
}

} // namespace

Template ThrownAxeTemplate() {
    static const Template axe("OrcAxe", BuildThrownAxe);
    return axe;
}

} // namespace Halvesk
