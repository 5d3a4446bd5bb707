/*
 * Puts bodies of water into a scene and supplies the splashes thrown up from them. A body of water
 * is a drawn surface with two trigger boxes: a deep one on the water object itself, and a thin one
 * on a child, which the splash controller uses to find where an arrow goes in. The splashes are
 * templates built from bursts of particles, most of them with a sound, and they carry the pool
 * components that take them away after a set time. Each template is made once, on first use, and
 * shared by later calls.
 */
#include "content/scenes/world/Water.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/sounds/archery/ArcherySounds.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "environment/water/ArrowWaterSplashController.h"
#include "environment/water/WaterInfo.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {
namespace {

/// Before everything else that is seen through.
constexpr int WaterDrawOrder = -100;
constexpr Color Spray = Color::Hex(0xE6F2F0);

// One recipe serves both sizes. The small splash scales its lengths and speeds by 0.55, so its
// drops leave at 2.75 to 6.05 instead of 5 to 11, while lifetimes and gravity stay the same.
void BuildSplash(SceneObject& root, bool isBig) {
    root.Add<PrefabPoolElementController>();
    // This has to outlast the longest-lived drop, 1.3 seconds here, or the spray would vanish in
    // mid-air. The other splashes keep the same margin over their own drops.
    root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 2.5f;
    const float reach = isBig ? 1 : 0.55f;
    AddParticles(root, "Spray",
                 {.isLooping = false,
                  .rate = 0,
                  .burst = isBig ? 70 : 30,
                  .radius = 1.2f * reach,
                  .cone = 25,
                  .speed = {5 * reach, 11 * reach},
                  .gravity = 14,
                  .lifetime = {0.6f, 1.3f},
                  .size = {0.25f * reach, 0.6f * reach},
                  .color = Spray,
                  .look = ParticleLook::Disc});
    ParticleSettings ring = Particles::Puff(Spray.WithAlpha(0.7f), 4 * reach);
    ring.burst = isBig ? 14 : 8;
    // Without gravity the foam stays at the surface instead of falling through it with the drops.
    ring.gravity = 0;
    AddParticles(root, "Foam", ring);
    auto& sound = root.Add<AudioSource>(ArcherySounds::WaterHits().front(), isBig ? 0.8f : 0.5f);
    sound.minDistance = 20;
    // The sound starts with the object, so whoever places a splash has nothing to start.
    sound.playWhenEnabled = true;
}

/// Where an arrow goes in: a thin spout and a ring. The arrow itself is heard.
void BuildArrowSplash(SceneObject& root) {
    root.Add<PrefabPoolElementController>();
    root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 1.5f;
    AddParticles(root, "Spout",
                 {.isLooping = false,
                  .rate = 0,
                  .burst = 18,
                  .radius = 0.15f,
                  .cone = 12,
                  .speed = {3, 6},
                  .gravity = 14,
                  .lifetime = {0.4f, 0.8f},
                  .size = {0.08f, 0.2f},
                  .color = Spray,
                  .look = ParticleLook::Disc});
    ParticleSettings ring = Particles::Puff(Spray.WithAlpha(0.6f), 1.2f);
    ring.burst = 6;
    ring.gravity = 0;
    AddParticles(root, "Ring", ring);
}

/// Around a foot as it goes in: low drops thrown forward and a ring of foam, with the slosh.
void BuildWadingSplash(SceneObject& root) {
    root.Add<PrefabPoolElementController>();
    root.Add<PrefabPoolElementAfterTimeDestroyer>().secondsToDestroy = 1.2f;
    AddParticles(root, "Drops",
                 {.isLooping = false,
                  .rate = 0,
                  .burst = 14,
                  .radius = 0.25f,
                  .cone = 40,
                  .speed = {1.5f, 3.5f},
                  .gravity = 14,
                  .lifetime = {0.3f, 0.6f},
                  .size = {0.06f, 0.16f},
                  .color = Spray,
                  .look = ParticleLook::Disc});
    ParticleSettings ring = Particles::Puff(Spray.WithAlpha(0.55f), 0.9f);
    ring.burst = 4;
    ring.gravity = 0;
    AddParticles(root, "Ring", ring);
    auto& sound = root.Add<AudioSource>(EnvironmentSounds::Wade(), 0.35f);
    sound.minDistance = 6;
    sound.playWhenEnabled = true;
}

// The static is made on the first call, so every body of water hands its controller the same
// template.
Template ArrowSplashTemplate() {
    static const Template splash("ArrowWaterSplash", BuildArrowSplash);
    return splash;
}

/// How thick the surface that arrows' splashes are placed on is; its top lies just below the volume's.
constexpr float SurfaceThickness = 0.1f;
// With the thickness above, water at height 10 gets a marker box from 9.88 to 9.98, its middle
// 0.07 below the surface.
constexpr float SurfaceBelowTop = 0.02f;

} // namespace

// The surface must not be null, as its bounds are read at once. The object returned is the one
// that carries the mesh, the volume and the controller, so a caller can add to it or move it as a
// whole.
SceneObject& AddWaterBody(SceneObject& parent, std::string name, SharedMesh surface, WaterSize size) {
    // Copied before the mesh is moved into the model below; after that, the pointer no longer
    // holds it.
    const Bounds bounds = surface->bounds;
    MeshRenderer& renderer = AddModel(parent, std::move(name), std::move(surface));
    renderer.SetMaterial(
        MakeMaterial({.shading = Shading::Water, .blending = Blending::Alpha, .drawOrder = WaterDrawOrder}));
    SceneObject& water = renderer.Object();
    water.SetLayer(LayerType::water);
    SetTag(water, TagType::Water);
    water.Add<WaterInfo>().WaterSize = size;
    // The volume hangs down from the highest point of the surface: for water at height 10 it spans
    // 2 to 10. Its sides follow the bounding box, so a surface of irregular outline still gets a
    // full rectangle.
    const Vector3 extent{bounds.max.x - bounds.min.x, WaterVolumeDepth, bounds.max.z - bounds.min.z};
    const Vector3 center{(bounds.min.x + bounds.max.x) / 2, bounds.max.y - WaterVolumeDepth / 2,
                         (bounds.min.z + bounds.max.z) / 2};
    water.Add<Collider>(BoxShape{extent}, center).SetTrigger();

    // On a layer that meets nothing, so that only the splashes' rays find it.
    SceneObject& surfaceObject = water.AddChild("Surface");
    surfaceObject.SetLayer(LayerType::deathIgnoreLayer);
    SetTag(surfaceObject, TagType::Water);
    // The controller sits on the water object while the collider it is given belongs to the child.
    // The two boxes can so be on different layers.
    auto& splashes = water.Add<ArrowWaterSplashController>();
    splashes.splashPrefab = ArrowSplashTemplate();
    splashes.waterCollider =
        surfaceObject.Add<Collider>(BoxShape{{extent.x, SurfaceThickness, extent.z}},
                                    Vector3{center.x, bounds.max.y - SurfaceBelowTop - SurfaceThickness / 2, center.z});
    // A trigger like the volume, so that the marker stops nothing either.
    splashes.waterCollider->SetTrigger();
    return water;
}

// Any size other than Small gets the big splash. The two have names and statics of their own,
// since a template is fixed once made.
Template WaterSplashTemplate(WaterSize size) {
    static const Template big("WaterSplash", [](SceneObject& root) { BuildSplash(root, true); });
    static const Template small("SmallWaterSplash", [](SceneObject& root) { BuildSplash(root, false); });
    return size == WaterSize::Small ? small : big;
}

Template WadingSplashTemplate() {
    static const Template splash("WadingSplash", BuildWadingSplash);
    return splash;
}

} // namespace Halvesk
