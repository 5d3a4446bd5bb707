/*
 * Builds the effects and small add-ons that enemy builders share: pooled cries and the vanishing
 * shimmer, body materials, ice fragments, the blob shadow and the water probes. Templates,
 * materials and the shadow's mesh are function statics, made on the first call and reused by later
 * ones. The Add functions hang new objects on an enemy under construction and wire them to its
 * components. Much of what they add starts switched off, with references left in a component that
 * can switch it on.
 */
#include "content/templates/enemies/EnemyEffects.h"

#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/SpritePainter.h"
#include "content/models/enemies/EnemyWeapons.h"
#include "content/scenes/world/Water.h"
#include "content/sounds/enemies/EnemySounds.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/death/PortalLightController.h"
#include "enemies/freezing/IceFragmentController.h"
#include "environment/rendering/BlobShadow.h"
#include "environment/sound/AudioItem.h"
#include "environment/water/FallIntoWaterSplashController.h"
#include "environment/water/WaterInfo.h"
#include "foundation/layers/LayerType.h"
#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {
namespace {

// The AudioSource gets no clip of its own; the clips go to the AudioItem, which holds both. One
// clip or a whole list can be passed, as the roar and the grunts below do.
void BuildPooledCry(SceneObject& root, const AudioClips& clips) {
    root.Add<PrefabPoolElementController>();
    AudioItem& cry = root.Add<AudioItemPoolElement>().audioItem;
    cry.audioSource = root.Add<AudioSource>(nullptr, 0.28f);
    cry.audioClips = clips;
}

} // namespace

Template OrcRoarTemplate() {
    static const Template roar("OrcRoar", [](SceneObject& root) { BuildPooledCry(root, {OrcVoice().roar}); });
    return roar;
}

Template OrcGruntTemplate() {
    static const Template grunt("OrcGrunt", [](SceneObject& root) { BuildPooledCry(root, OrcVoice().grunts); });
    return grunt;
}

Template EnemyDisappearTemplate() {
    static const Template shimmer("EnemyDisappear", [](SceneObject& root) {
        ParticleSettings motes = Particles::Motes(Palette::Flame, 3.5f);
        // A single burst: emission ends at 1.5 and a mote lives 0.6 at most, so the last one is
        // gone by about 2.1.
        motes.isLooping = false;
        motes.duration = 1.5f;
        motes.rate = 60;
        motes.lifetime = {0.3f, 0.6f};
        root.Add<PrefabPoolElementController>();
        root.Add<EnemyDisappearEffect>().particle = AddParticles(root, "Motes", motes, Axis::Up * 2);
    });
    return shimmer;
}

const SharedMaterial& PlainEnemyMaterial() {
    static const SharedMaterial material = MakeMaterial({.outline = 1});
    return material;
}

const SharedMaterial& EnemyIceMaterial() {
    static const SharedMaterial material = MakeMaterial({.rim = 0.25f, .outline = 1});
    return material;
}

ExplodeObject& AddIceBody(SceneObject& whole, std::span<const IceChunk> chunks) {
    SceneObject& ice = whole.AddChild("IceBody");
    SceneObject& fragments = ice.AddChild("Fragments");
    // Off until the burst turns it on through `objectToActivate`, so the pieces neither show nor
    // collide while the enemy is whole.
    fragments.SetActive(false);
    fragments.SetLayer(LayerType::ragdoll);

    auto& burst = ice.Add<ExplodeObject>();
    burst.gameObjectToDestroy = whole;
    burst.objectToActivate = fragments;
    burst.secondsToDestroyYourselfAfterExplosion = 5;
    for (const IceChunk& chunk : chunks) {
        MeshRenderer& renderer = AddModel(fragments, "Fragment", IceChunkMesh(), chunk.position);
        SceneObject& fragment = renderer.Object();
        fragment.SetLocalScale(chunk.size);
        // The box lies in the fragment's scaled space: a chunk of {1.1, 1, 1.6} collides as about
        // {0.77, 0.7, 1.12}, a little smaller than its size.
        fragment.Add<Collider>(BoxShape{Vector3{0.7f}});
        auto& body = fragment.Add<RigidBody>();
        body.mass = 25;
        body.drag = 0.8f;
        fragment.Add<IceFragmentController>();
        burst.listOfAllRenderers.emplace_back(renderer);
    }
    return burst;
}

void AddBlobShadow(SceneObject& root, float radius) {
    // A unit disc lying face up, darkest in its middle and clear at its rim.
    static const SharedMesh disc = BuildMesh([](const MeshBuilder& mesh) {
        // Two units wide, so it reaches 1 from its middle and the scale set below is the shadow's
        // radius.
        mesh.At({}, Euler(90, 0, 0)).Quad({}, {2, 2}, Paint());
    });
    static const SharedMaterial shade = MakeMaterial({
        .color = Color{0, 0, 0, 0.6f},
        .shading = Shading::Unlit,
        .blending = Blending::Alpha,
        // Solid to half its radius, then fading out to the rim.
        .texture = PaintSprite(
            [](SpritePainter& paint) {
                paint.Pattern([](const Vector2& point) {
                    // At 0.75 from the middle the share is 0.25 / 0.5 = 0.5, which the smooth step
                    // leaves at 0.5; at 0.5 or nearer it is 1. Past 1, in the quad's corners, the
                    // clamp keeps it at 0.
                    const float share = Clamp((1 - Length(point)) / 0.5f, 0, 1);
                    return Color{1, 1, 1, share * share * (3 - 2 * share)};
                });
            },
            64),
        // All of them one after the other, just after the water, so that they are drawn in one call.
        .drawOrder = -90,
    });
    const Ref<HealthStateController> health = root.Get<HealthStateController>();
    // The ray to the ground starts at the knees, above a bridge's planks, over which a road runs a little below them.
    SceneObject& shadow = root.AddChild("BlobShadow", Axis::Up * 1.0f);
    // The parent stands 1 above the root, so the disc rests 0.05 above it and does not flicker
    // against level ground.
    SceneObject& flat = shadow.AddChild("Disc", Axis::Down * 0.95f);
    flat.SetLocalScale(Vector3{radius});
    flat.Add<MeshRenderer>(disc, shade).castsShadows = false;
    auto& adjuster = shadow.Add<ShadowAdjuster>();
    adjuster.healthStateController = health;
    adjuster.disc = flat;
    shadow.SetActive(false);

    // On the root, not on the shadow, so that it stays active while the shadow is switched off.
    auto& disabler = root.Add<ShadowDisabler>();
    disabler.shadow = shadow;
    disabler.healthStateController = health;
}

OnAnimationWaterSplashController& AddWading(SceneObject& root, SceneObject& figure,
                                            std::initializer_list<SceneObject*> feet, const Vector3& sole) {
    auto& wading = figure.Add<OnAnimationWaterSplashController>();
    wading.splashPrefab = WadingSplashTemplate();
    auto& feelers = root.Add<WaterFeelerSwitch>();
    for (SceneObject* foot : feet) {
        SceneObject& feeler = foot->AddChild("WaterFeeler", sole);
        feeler.SetLayer(WaderLayer);
        feeler.Add<Collider>(SphereShape{0.15f}).SetTrigger();
        feelers.feelers.emplace_back(feeler.Add<IsInWaterDetector>());
    }
    // The first foot counts as left and the last as right, so the order of `feet` matters. A
    // single foot serves as both, feet between them only join the switch, and with none the two
    // detectors stay unset.
    if (!feelers.feelers.empty()) {
        wading.leftFootIsInWaterDetector = feelers.feelers.front();
        wading.rightFootIsInWaterDetector = feelers.feelers.back();
    }
    return wading;
}

void AddFallIntoWater(SceneObject& root, SceneObject& body, float radius) {
    SceneObject& probe = body.AddChild("FallIntoWater");
    probe.SetLayer(WaderLayer);
    auto& splash = probe.Add<FallIntoWaterSplashController>();
    splash.bigSplashPrefab = WaterSplashTemplate(WaterSize::Big);
    splash.smallSplashPrefab = WaterSplashTemplate(WaterSize::Small);
    splash.healthStateController = root.Get<HealthStateController>();
    splash.collider = probe.Add<Collider>(SphereShape{radius}).SetTrigger();
    // Off while the enemy lives, or a wader would set off the splash meant for its fall.
    splash.collider->SetEnabled(false);
}

} // namespace Halvesk
