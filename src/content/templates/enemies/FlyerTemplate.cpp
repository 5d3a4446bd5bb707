/*
 * Turns a row of flyer data into a template for a wyvern or a bat that flies, falls, freezes and
 * bursts. BuildFlyer lays down identity, movement and life cycle, then runs the AddFlyer steps in
 * a fixed order, because later steps look up components that earlier ones added. The steps share a
 * Flyer, which carries the kind, model, root, figure and rig, and two sets of references, for the
 * PC and the mobile tier. Both tiers use the same body and ice but differ in how the flyer falls:
 * a jointed ragdoll or a scripted drop that leaves a carcass.
 */
#include "content/templates/enemies/FlyerTemplate.h"
#include "content/templates/enemies/KindTemplate.h"

#include "archery/hits/BodyMarkers.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/world/Water.h"
#include "content/sounds/enemies/EnemySounds.h"
#include "content/sounds/enemies/FlyerSounds.h"
#include "content/templates/archery/EnemyTargets.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "content/templates/enemies/KindTemplate.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/flyers/FlyingEnemyControllers.h"
#include "enemies/flyers/FlyingEnemyReferenceSetter.h"
#include "enemies/flyers/WyvernFall.h"
#include "enemies/freezing/FrozenEnemyCollisions.h"
#include "enemies/freezing/IceMaterialAnimator.h"
#include "enemies/hits/FreezingHandlers.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/DirectMovement.h"
#include "enemies/movement/EnemyMovementController.h"
#include "environment/water/WaterInfo.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/storage/Data.h"
#include "platform/system/Strings.h"
#include "ui/health/HealthBarController.h"

#include <functional>

namespace Halvesk {
namespace {

/// The hips, the chest, the neck and head, and the tail, around the Body joint.
constexpr std::array<IceChunk, 6> FlyerStatueChunks{{{{0, 0, 0.1f}, {1.1f, 1, 1.6f}},
                                                     {{0, 0.1f, 1.3f}, {1.3f, 1.2f, 1.4f}},
                                                     {{0, 0.5f, 2.4f}, {0.6f, 0.6f, 1.2f}},
                                                     {{0, 0.8f, 3.3f}, {0.6f, 0.5f, 0.9f}},
                                                     {{0, 0, -1.5f}, {0.5f, 0.5f, 2}},
                                                     {{0, 0, -3.3f}, {0.35f, 0.35f, 1.8f}}}};

// The rows are read and thrown away: what counts is that reading them applies the limits in
// ReadFlyerKind.
const DataCheck flyersAreChecked([] { static_cast<void>(LoadFlyerKinds()); });

// The two tiers are references into the FlyingEnemyReferenceSetter on the root, so the steps fill
// that component directly even though they take the Flyer as const.
struct Flyer : CreatureAssembly<FlyerKind, FlyerModel, FlyerRig> {
    WyvernReferences& pc;
    WyvernReferences& mobile;

    SceneObject& operator[](FlyerBone bone) const { return rig[bone]; }
};

/// The joints that become bodies of the ragdoll, and how far each may turn from the pose in which it fell.
struct RagdollBone {
    FlyerBone bone;
    Vector3 limits;
};

// A parent must stand before its children, since AddFlyerFalls joins a bone to the RigidBody its
// parent already has. Body is the root of the chain, so its limits are empty. A bone listed here
// also needs a collider from AddFlyerBody.
constexpr std::array<RagdollBone, 10> RagdollBones{{{FlyerBone::Body, {}},
                                                    {FlyerBone::Chest, {20, 15, 15}},
                                                    {FlyerBone::Neck, {35, 30, 20}},
                                                    {FlyerBone::Head, {30, 25, 20}},
                                                    {FlyerBone::Tail, {30, 35, 20}},
                                                    {FlyerBone::TailTip, {35, 40, 20}},
                                                    {FlyerBone::LeftWing, {30, 20, 60}},
                                                    {FlyerBone::LeftWingTip, {20, 30, 70}},
                                                    {FlyerBone::RightWing, {30, 20, 60}},
                                                    {FlyerBone::RightWingTip, {20, 30, 70}}}};

// Runs before the other steps: the falls need its Animator, its EnemyRenderers and the colliders
// on the bones.
void AddFlyerBody(const Flyer& flyer) {
    using namespace FlyerBuild;
    const float size = flyer.kind.rules.look.size;
    auto& animator = flyer.figure.Add<Animator>(FlyerGraph());
    // The wings beat at the kind's pace, apart from its flying speed, which the movement
    // controller holds.
    animator.speed = flyer.kind.rules.pace;
    SceneObject& skin = flyer.figure.AddChild("Skin");
    MeshRenderer& body = flyer.model.AddTo(skin);
    body.SetMaterial(PlainEnemyMaterial());
    body.bones = flyer.rig.All();
    // The ragdoll tumbles far from where the flyer died.
    body.reach = 80;
    auto& renderers = flyer.root.Add<EnemyRenderers>();
    renderers.bodyRenderers = {body};

    // Both tiers point at the one skin and renderer. Only the shadow setting below and the fall
    // controllers set in AddFlyerFalls tell them apart.
    for (WyvernReferences* tier : {&flyer.pc, &flyer.mobile}) {
        tier->WyvernBody = skin;
        tier->Animator = animator;
        tier->EnemyRenderers = renderers;
        tier->Renderers = {body};
        tier->ObjectsToDisable = {skin};
        tier->DefaultMaterial = PlainEnemyMaterial();
    }
    flyer.mobile.ShadowCastingMode = false;

    // The trigger that gate, spells and arrows find first; the bones' own colliders take the arrows.
    SceneObject& root = flyer.root;
    // The root is not scaled, so the size is multiplied in here: at size 2 the box is 5 high and
    // 16 long. The parts below hang under the scaled figure and must not be multiplied again.
    AddBodyTrigger(root, BoxShape{Vector3{2 * (ArmLength + HandLength), 2.5f, 8} * size}, Vector3{0, 0, 0} * size);
    const auto addPart = [&](FlyerBone bone, const Shape& shape, const Vector3& center) {
        return Ref<Collider>(AddBodyPart(flyer[bone], shape, center));
    };
    // A wing's box is centred half an arm out, so it starts at the shoulder joint and ends where
    // the arm does. A tip's box is 0.8 of the hand wide and centred at 0.45, so it covers 0.05 to
    // 0.85 of the hand. Left and right differ only in the sign of x.
    std::vector<Ref<Collider>> parts{
        addPart(FlyerBone::Body, BoxShape{{1, 0.9f, 1.6f}}, {0, 0, 0.1f}),
        addPart(FlyerBone::Chest, BoxShape{{1.2f, 1.1f, 1.4f}}, {}),
        addPart(FlyerBone::Neck, CapsuleShape{0.28f, 1.2f}, {0, 0.1f, 0.4f}),
        addPart(FlyerBone::Head, SphereShape{0.4f}, {0, 0, 0.3f}),
        addPart(FlyerBone::Tail, BoxShape{{0.5f, 0.5f, 2}}, {0, 0, -0.9f}),
        addPart(FlyerBone::TailTip, BoxShape{{0.35f, 0.3f, 2}}, {0, 0, -1}),
        addPart(FlyerBone::LeftWing, BoxShape{{ArmLength, 0.3f, 1.8f}}, {-ArmLength / 2, 0, -0.6f}),
        addPart(FlyerBone::RightWing, BoxShape{{ArmLength, 0.3f, 1.8f}}, {ArmLength / 2, 0, -0.6f}),
        addPart(FlyerBone::LeftWingTip, BoxShape{{HandLength * 0.8f, 0.25f, 1.6f}}, {-HandLength * 0.45f, 0, -0.7f}),
        addPart(FlyerBone::RightWingTip, BoxShape{{HandLength * 0.8f, 0.25f, 1.6f}}, {HandLength * 0.45f, 0, -0.7f}),
    };
    SceneObject& head = flyer[FlyerBone::Head];
    head.Add<HeadshotController>();
    head.Add<ArrowAttachmentPoint>().attachmentPoints = {head.AddChild("Skull", {0, 0.05f, 0.2f})};

    auto& animatorState = root.Add<EnemyAnimatorStateController>();
    animatorState.SetReferences(animator);
    root.Add<FlyingEnemyAnimatorController>().SetReferences(animator);
    static_cast<void>(parts);
}

/// Below the body where it struck, on ground that nothing is found under.
constexpr Vector3 LyingPlace{0, -0.45f, 0};

/// Where the scripted fall strikes the ground, the flyer lies there crumpled in place of its living body, until its
/// flight begins again in its next life. A wyvern's carcass is its dead body; a bat's lies as the first part of a dead
/// body of its own, which puts it back under the bat as the bat flies again.
void AddFlyerCarcass(const Flyer& flyer, WyvernCrushController& crush) {
    const bool isBat = flyer.kind.look.isBat;
    // The bat's carcass sits in an object of its own that is switched as a whole. The wyvern's
    // hangs straight from the figure, which also carries the living body and the Animator, so
    // there only the carcass itself may be switched off.
    SceneObject& dead = isBat ? flyer.figure.AddChild("DeadBody") : flyer.figure;
    SceneObject& carcass = dead.AddChild("Carcass", LyingPlace);
    // A second set of joints, so the crumpled pose is set once here and the living rig is left as
    // it is.
    const FlyerRig rig(carcass);
    const auto pose = [&rig](FlyerBone bone, const Vector3& angles) { rig[bone].SetLocalRotation(Euler(angles)); };
    pose(FlyerBone::Body, {4, 0, 8});
    pose(FlyerBone::LeftWing, {10, 0, -12});
    pose(FlyerBone::RightWing, {10, 0, 10});
    pose(FlyerBone::LeftWingTip, {0, 40, -20});
    pose(FlyerBone::RightWingTip, {0, -35, 25});
    pose(FlyerBone::Neck, {10, 35, 0});
    pose(FlyerBone::Head, {15, 25, 20});
    pose(FlyerBone::Jaw, {20, 0, 0});
    pose(FlyerBone::Tail, {0, 30, 0});
    pose(FlyerBone::TailTip, {0, 35, 0});
    MeshRenderer& body = flyer.model.AddTo(carcass);
    body.SetMaterial(PlainEnemyMaterial());
    body.bones = rig.All();
    body.castsShadows = false;
    // Added to the list that AddFlyerBody assigned; run the other way round, that assignment would
    // drop the carcass from it.
    flyer.root.Get<EnemyRenderers>()->bodyRenderers.emplace_back(body);

    // The two kinds use different components to swap the bodies, so the crush handler below calls
    // whichever one through this function.
    std::function<void()> lieDown;
    if (isBat) {
        dead.SetActive(false);
        auto& models = flyer.figure.Add<RagdollEnabler>();
        models.wyvernAlive = flyer.pc.WyvernBody;
        models.wyvernDead = dead;
        lieDown = [&models] { models.EnableRagdollObjects(); };
    } else {
        carcass.SetActive(false);
        auto& models = flyer.figure.Add<WyvernRagdoll>();
        models.wyvernAlive = flyer.pc.WyvernBody;
        models.wyvernDead = carcass;
        lieDown = [&models, &carcass] {
            // An earlier life may have left the carcass moved and tilted to the ground it struck.
            // Putting it back first gives the ray below a fresh start, and a place to lie if the
            // ray finds nothing.
            carcass.SetLocalPose({LyingPlace, {}});
            models.EnableRagdollObjects();
        };
    }
    // It lies along the ground that it struck, on its belly, from where it fell. Ice bursts where it lands, and
    // leaves nothing to lie there.
    const float belly = 0.35f * flyer.kind.rules.look.size;
    // The handler outlives this function, so it copies `lieDown` and `belly` and refers only to
    // scene objects and components.
    crush.OnWyvernCrush.Add(&crush, [lieDown, &carcass, &root = flyer.root, belly] {
        // Looked up when the flyer strikes, not now: AddFlyerFreezing adds the FreezeController
        // only after this handler is registered.
        if (root.Get<FreezeController>()->IsFrozen()) {
            return;
        }
        lieDown();
        // Starting 4 higher lets the ray find the surface even if the carcass has sunk below it.
        // With the carcass at height 10 it searches from 14 down to 2, and only terrain counts.
        const Vector3 above = carcass.Position() + Axis::Up * 4;
        if (const auto ground =
                Physics::Raycast(above, Axis::Down, 12, LayerMask::Of(LayerType::terrain), Triggers::Ignore)) {
            // The body is lifted along the slope's normal, by 0.7 at size 2, so that the belly
            // touches and does not sink in. The flyer's heading is applied first and the tilt
            // after it; on level ground only the heading is left.
            carcass.SetPose({ground->point + ground->normal * belly,
                             FromToRotation(Axis::Up, ground->normal) * Euler(0, root.EulerAngles().y, 0)});
        }
    });
}

/// The bones' bodies and joints, switched off until the ragdoll falls; and the scripted fall of the mobile tier.
void AddFlyerFalls(const Flyer& flyer) {
    SceneObject& root = flyer.root;
    std::vector<Ref<RigidBody>> bodies;
    for (const RagdollBone& entry : RagdollBones) {
        SceneObject& bone = flyer[entry.bone];
        // Kinematic, without gravity and disabled, so that physics leaves the bones to the
        // animation while the flyer lives.
        auto& body = bone.Add<RigidBody>(RigidBody::Kinematic);
        body.useGravity = false;
        // Heavy enough that the push of the fall carries the body on at about its flying speed.
        body.mass = entry.bone == FlyerBone::Body || entry.bone == FlyerBone::Chest ? 12 : 3;
        body.angularDrag = 1.5f;
        body.SetEnabled(false);
        // The parent's RigidBody was added in an earlier turn of this loop. The joint stays
        // disabled like the bodies, or it would pull against the animated pose.
        if (const std::optional<FlyerBone> parent = FlyerRig::ParentOf(entry.bone)) {
            auto& joint = bone.Add<Joint>();
            joint.connectedBody = flyer[*parent].Get<RigidBody>();
            joint.limits = entry.limits;
            joint.SetEnabled(false);
        }
        bodies.emplace_back(body);
    }

    SceneObject& ragdollObject = flyer[FlyerBone::Chest].AddChild("RagdollFall");
    auto& ragdoll = ragdollObject.Add<WyvernFallRagdollController>();
    ragdoll.healthStateController = flyer.Part();
    ragdoll.mainObject = flyer.figure;
    ragdoll.boneRigidbodies = bodies;
    ragdoll.rotationalBody = {flyer[FlyerBone::Body].Get<RigidBody>()};
    ragdoll.Wings = {flyer[FlyerBone::LeftWing].Get<RigidBody>(), flyer[FlyerBone::RightWing].Get<RigidBody>()};
    // A few beats of the dying wings, fading out.
    ragdoll.animationCurve = Ramp<float>{{0.2f, 0}, {0.5f, 6}, {0.9f, -6}, {1.4f, 5}, {2, -4}, {3, 0}};
    ragdoll.Animator = flyer.figure.Get<Animator>();
    // These are the colliders that AddFlyerBody put on the same bones, so that step must have run.
    for (const RagdollBone& entry : RagdollBones) {
        ragdoll.animCollider.emplace_back(flyer[entry.bone].Get<Collider>());
    }
    // The spin and the beating of the wings start as soon as the flyer dies.
    flyer.root.Get<HealthStateController>()->OnDied.Add(
        &ragdoll, [&ragdoll](const Ref<HealthStateController>&) { ragdoll.SetWyvernFallVelocity(); });
    // On PC the ragdoll is both the fall in use and the PC fall. The mobile tier below gets the
    // scripted fall for the first, but still holds the ragdoll for the second.
    flyer.pc.FallController = ragdoll;
    flyer.pc.fallControllerPC = ragdoll;

    SceneObject& scriptedObject = root.AddChild("ScriptedFall");
    // Inactive from the start, so the scripted drop cannot run on a living flyer.
    scriptedObject.SetActive(false);
    auto& scripted = scriptedObject.Add<WyvernFallController>();
    scripted.healthStateController = flyer.Part();
    scripted.wyvernAnimatorController = flyer.Part();
    scripted.enemyMovementController = flyer.Part();
    scripted.wyvernParent = root;
    scripted.downSpeedCoefficient = 16;
    scripted.timeToMaxSpeed = 1.4f;
    flyer.mobile.FallController = scripted;
    flyer.mobile.fallControllerPC = ragdoll;

    // Where it comes down: the crush of the scripted fall, the thud, and the dust or the splash.
    const float size = flyer.kind.rules.look.size;
    // Crush, thud and dust sit together on this one object, around one trigger that hangs from the
    // Body joint and so comes down with the flyer.
    SceneObject& probe = flyer[FlyerBone::Body].AddChild("GroundProbe");
    probe.SetLayer(LayerType::ragdoll);
    auto& touch = probe.Add<Collider>(SphereShape{0.9f});
    touch.SetTrigger();
    // Off in flight, or skimming the ground would count as a crash. The effect below holds it as
    // its `triggerCollider`.
    touch.SetEnabled(false);
    auto& crush = probe.Add<WyvernCrushController>();
    crush.body = flyer.pc.WyvernBody;
    scripted.wyvernCrushController = crush;
    auto& thud = probe.Add<FlyingEnemyHitGroundSoundController>();
    thud.hitGroundAudioSource =
        probe.Add<AudioSource>(flyer.kind.look.isBat ? BatVoice().crash : WyvernVoice().crash, 0.6f);
    thud.hitGroundAudioSource->minDistance = 20;
    AddFlyerCarcass(flyer, crush);

    auto& effect = probe.Add<WyvernFallEffect>();
    effect.healthStateController = flyer.Part();
    effect.triggerCollider = touch;
    effect.waterSplashPrefab = WaterSplashTemplate(WaterSize::Big);
    effect.smallWaterSplashPrefab = WaterSplashTemplate(WaterSize::Small);
    ParticleSettings dust = Particles::Puff(Palette::Sand, 2.4f * size);
    // Without this the dust would puff as soon as the flyer appears. It belongs to the landing.
    dust.playsWhenEnabled = false;
    effect.dustParticlesList = {AddParticles(probe, "Dust", dust)};
}

// Needs AddFlyerFalls first, for the source of the thud. A bat and a wyvern are wired alike and
// differ only in the voice chosen here.
void AddFlyerVoice(const Flyer& flyer) {
    const FlyerVoice& voice = flyer.kind.look.isBat ? BatVoice() : WyvernVoice();
    SceneObject& mouth = flyer[FlyerBone::Head];
    auto& sounds = flyer.root.Add<FlyingEnemySoundController>();
    // Makes a source without a clip, and `reach` becomes its minimum distance. The controllers
    // hold the clip lists that go with these sources.
    const auto source = [](SceneObject& object, float volume, float reach) {
        auto& audio = object.Add<AudioSource>(nullptr, volume);
        audio.minDistance = reach;
        return Ref<AudioSource>(audio);
    };
    sounds.roarSoundSource = source(mouth, 0.5f, 25);
    sounds.roarSoundSource->clip = voice.screech;
    // The one source with a clip from the start: it screeches each time the flyer is enabled, so
    // also when a pooled one comes back.
    sounds.roarSoundSource->playWhenEnabled = true;
    sounds.deathSoundSource = source(mouth, 0.7f, 30);
    sounds.hitSoundSource = source(mouth, 0.5f, 20);
    sounds.freezeSoundSource = source(flyer[FlyerBone::Chest], 0.6f, 20);
    sounds.freezeDeathSoundSource = source(flyer[FlyerBone::Chest], FlyingEnemySoundController::iceExplosionVolume, 25);
    // Not a new source but the one on the ground probe, so the crash sounds from where the body
    // lands.
    sounds.hitGroundSoundSource = flyer.root.GetInChildren<FlyingEnemyHitGroundSoundController>()->hitGroundAudioSource;
    sounds.deathClips = voice.deaths;
    sounds.hitClips = voice.hits;
    sounds.freezeClips = FreezingSounds();
    sounds.freezeDeathClips = IceShatterSounds();

    auto& wings = flyer.figure.Add<WyvernFlySoundController>();
    wings.wyvernFlyAudioSource = source(flyer[FlyerBone::Chest], 0.35f, 15);
    wings.wyvernFlyAudioSource->maxDistance = 90;
    wings.wingsWaveAudioClips = voice.wingBeats;

    auto& shout = flyer.root.Add<EnemyShoutController>();
    // Shouts share the roar's source, so they come from the head with the same volume and reach.
    shout.shoutAudioSource = sounds.roarSoundSource;
    shout.shoutAudioClips = voice.shouts;
}

// Wires freezing in two stages: FreezeController turns the flyer into a falling statue, and
// FrozenEnemyBreakController bursts it. Its references reach into the falls and the sounds, so
// those steps come first.
void AddFlyerFreezing(const Flyer& flyer) {
    SceneObject& root = flyer.root;
    auto& freeze = root.Add<FreezeController>();
    auto& breaker = root.Add<FrozenEnemyBreakController>();

    // Hung on the Body joint because the chunk positions are measured from it, and so the ice
    // bursts wherever the body has fallen to.
    ExplodeObject& ice = AddIceBody(flyer[FlyerBone::Body], FlyerStatueChunks);
    ParticleSettings splinters = Particles::Debris(Palette::Ice, 2.2f * flyer.kind.rules.look.size);
    splinters.burst = 32;
    splinters.speed = {0, 3};
    // Placed among the inactive fragments, so the splinters appear together with the chunks and
    // not before.
    AddParticles(*ice.objectToActivate, "Splinters", splinters);

    // Ice that strikes anything solid bursts: a hull of its own that reports what it meets, moved with the body.
    SceneObject& hull = flyer[FlyerBone::Body].AddChild("IceHull", {0, 0, 0.4f});
    hull.SetLayer(LayerType::ragdoll);
    auto& hullBody = hull.Add<RigidBody>();
    // The hull is moved by the Body joint, not by physics, so its own gravity is off; otherwise it
    // would drop away from the flyer.
    hullBody.followsTransform = true;
    hullBody.useGravity = false;
    auto& hullShape = hull.Add<Collider>(SphereShape{1.1f});
    // Off until the flyer is frozen, or a living one would report a break at whatever it brushes.
    // Both tiers list it below under `CollidersToEnable`.
    hullShape.SetEnabled(false);
    hull.Add<FreezeColliderController>().frozenEnemyBreakController = breaker;

    auto& statue = root.Add<FlyingEnemyFreezeController>();
    statue.iceMaterial = EnemyIceMaterial();
    statue.wyvernSoundController = flyer.Part();
    statue.enemyMovementController = flyer.Part();
    statue.enemyEnableController = flyer.Part();
    statue.healthStateController = flyer.Part();
    statue.iceMaterialAnimator = root.Add<IceMaterialAnimator>();
    statue.enemyAnimatorStateController = flyer.Part();
    auto& frozenFall = root.Add<FrozenFlyerFall>();
    // Searches inactive objects too, so the ragdoll is found whatever its state. AddFlyerFalls
    // must have made it.
    frozenFall.ragdoll = root.GetInChildren<WyvernFallRagdollController>(Inactive::Include);
    frozenFall.statue = statue;
    // Freezing goes to `frozenFall`, which holds both the ragdoll and the statue, so that frozen
    // flyers also fall. Breaking goes straight to the statue.
    freeze.freezable = frozenFall;
    breaker.frozenEnemyBreakable = statue;
    for (WyvernReferences* tier : {&flyer.pc, &flyer.mobile}) {
        tier->IceToBeBroken = ice;
        tier->CollidersToEnable = {hullShape};
    }
}

void AddFlyerHitsAndDeath(const Flyer& flyer) {
    SceneObject& root = flyer.root;
    // Both controllers must be on the root already, and are dereferenced unchecked. Handlers for a
    // hit join the first one's list and handlers for a death the second one's, each with a mask of
    // the kill types it answers to.
    auto& hits = *root.Get<EnemyGetHitController>();
    auto& kills = *root.Get<EnemyGetKilledController>();

    auto& arrow = root.Add<FlyingEnemyArrowHitController>();
    arrow.killTypes = KillType::Arrow;
    arrow.healthStateController = flyer.Part();
    arrow.enemyGetKilledController = kills;
    arrow.freezeController = flyer.Part();
    arrow.frozenEnemyBreakController = flyer.Part();
    hits.enemyGetHitControllersObjects.emplace_back(arrow);

    auto& freezing = root.Add<FlyingEnemyFreezingArrowHitController>();
    // Covers the arrow that freezes as well as freezing by other means. Plain arrows are left to
    // the handler above, so the two masks do not overlap.
    freezing.killTypes = KillType::FreezingArrow | KillType::Freeze;
    freezing.healthStateController = flyer.Part();
    freezing.enemyGetKilledController = kills;
    freezing.freezeController = flyer.Part();
    freezing.frozenEnemyBreakController = flyer.Part();
    hits.enemyGetHitControllersObjects.emplace_back(freezing);

    auto& spells = root.Add<FlyingEnemySimpleHitController>();
    spells.killTypes =
        KillType::Simple | KillType::CatapultRock | KillType::Bullet | KillType::Grenade | KillType::FireBall;
    // Holds the arrow handler rather than the health and freeze controllers that the other two are
    // given, so it depends on that one being wired first.
    spells.flyingEnemyArrowHitController = arrow;
    hits.enemyGetHitControllersObjects.emplace_back(spells);

    auto& frozen = root.Add<EnemyFreezeKilledController>();
    // The mask of the fall below leaves Freeze out, so a frozen flyer's death is not handled as an
    // ordinary fall as well.
    frozen.killTypes = KillType::Freeze;
    frozen.freezeController = flyer.Part();
    kills.enemyGetKilledControllersObjects.emplace_back(frozen);

    auto& fall = root.Add<FlyingEnemyArrowKilledController>();
    fall.killTypes = KillType::Arrow | KillType::Simple | KillType::CatapultRock | KillType::Bullet |
                     KillType::Grenade | KillType::Axe | KillType::FireBall;
    fall.wyvernSoundController = flyer.Part();
    fall.enemyAnimatorStateController = flyer.Part();
    fall.enemyEnableController = flyer.Part();
    fall.enemyMovementController = flyer.Part();
    kills.enemyGetKilledControllersObjects.emplace_back(fall);
}

void BuildFlyer(SceneObject& root, const FlyerKind& kind, const FlyerModel& model) {
    // Added before anything else because the Flyer below takes references to its two sets.
    auto& setter = root.Add<FlyingEnemyReferenceSetter>();
    SceneObject& figure = root.AddChild("Figure");
    // Only the figure is scaled. Whatever is placed from the root must multiply by the size
    // itself, as the health bar, the body trigger and the spell target do.
    figure.SetLocalScale(kind.rules.look.size);
    const Flyer flyer{
        {kind, model, root, figure, FlyerRig(figure)}, setter.wyvernReferencesPC, setter.wyvernReferencesMobile};

    AddIdentity(root, kind.rules);
    auto& info = *root.Get<EnemyInfo>();
    // Set after AddIdentity so that this value stays. A bat counts as a Wyvern here too, while
    // `kind.rules.type` still names its pool.
    info.enemyType = ToText(EnemyType::Wyvern);
    info.isFlying = true;
    root.GetInChildren<HealthBarController>()->Object().SetLocalPosition(Axis::Up * (2.4f * kind.rules.look.size));
    AddWalking(root, kind.rules);
    auto& movement = *root.Get<EnemyMovementController>();
    // The shared walking setup comes first, then its movement is handed to AirMovement, so the
    // flyer leaves the ground. The speeds are set afterwards from the kind: a speed of 10 gives 7
    // as the low one and 13 as the high one.
    movement.SetMovementProcessor(root.Add<AirMovement>());
    movement.normalSpeed = kind.speed;
    movement.lowSpeed = kind.speed * 0.7f;
    movement.highSpeed = kind.speed * 1.3f;
    movement.rotationSpeed = 1.5f;
    AddLifeCycle(root);

    AddFlyerBody(flyer);
    AddFlyerFalls(flyer);
    AddFlyerVoice(flyer);
    AddFlyerFreezing(flyer);
    AddFlyerHitsAndDeath(flyer);
    // The target hangs from the Chest joint and so follows the animated body; its radius is 5 at
    // size 2.
    AddSpellTargets(root, flyer[FlyerBone::Chest].AddChild("Heart"), 2.5f * kind.rules.look.size);

    // Filled in last, once the steps above have put the sounds, freezing and death handlers on the
    // root.
    setter.wyvernAnimatorController = flyer.Part();
    setter.bodyDissapearController = flyer.Part();
    setter.flyingEnemyFreezeController = flyer.Part();
    setter.enemyAnimatorStateController = flyer.Part();
    setter.wyvernArrowKilledController = flyer.Part();
}

} // namespace

// The caller sets `largest`, so that another family of flyers can share this reader with its own
// limit. Speed is read with the bounds 1 and 30. The "bat" entry may be missing, which makes a
// wyvern; it is looked for before it is read.
FlyerKind ReadFlyerKind(const std::string& name, const Data& row, float largest) {
    const Data look = row["look"];
    return {.rules = ReadCreatureRules(name, row, 0.3f, largest),
            .look = {.skin = look["skin"].Rgb(),
                     .membrane = look["membrane"].Rgb(),
                     .belly = look["belly"].Rgb(),
                     .isBat = look.Has("bat") && look["bat"].Bool()},
            .speed = row["rules"]["speed"].Float(1, 30)};
}

// Reads the file again at each call and keeps one kind per named entry, with 2 as the upper limit.
std::vector<FlyerKind> LoadFlyerKinds() {
    std::vector<FlyerKind> kinds;
    for (const auto& [name, row] : Data::Load("enemies/flyers.json").Fields()) {
        kinds.push_back(ReadFlyerKind(name, row, 2));
    }
    return kinds;
}

// BuildFlyer is handed a ready FlyerModel and adds it twice, once for the living body and once for
// the carcass.
Template FlyerTemplate(const FlyerKind& kind) {
    return KindTemplate<FlyerModel>(kind.rules.type, kind, kind.look, &BuildFlyer);
}

} // namespace Halvesk
