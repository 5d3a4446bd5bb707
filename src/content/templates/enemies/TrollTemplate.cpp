/*
 * Assembles the troll, the giant troll and the boulder that the giant throws. BuildOgre gives both
 * figures their walking, body, slowing and hit handling, and leaves the parts it made in a set of
 * references that the caller owns. BuildTroll and BuildGiantTroll then add animation, voice,
 * attack and death, and fill their reference setter from that set, so BuildOgre has to run before
 * the rest. The boulder has a template of its own, which the giant's thrower holds, and takes its
 * meshes from the same cache as the boulder in his fist.
 */
#include "content/templates/enemies/TrollTemplate.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/enemies/motion/OgreClips.h"
#include "content/sounds/archery/ArcherySounds.h"
#include "content/sounds/enemies/EnemySounds.h"
#include "content/sounds/enemies/TrollSounds.h"
#include "content/templates/archery/EnemyTargets.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "content/templates/enemies/KindTemplate.h"
#include "enemies/freezing/BodyFreezeEffect.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/giants/GiantTrollReferenceSetter.h"
#include "enemies/giants/GiantTrollStateController.h"
#include "enemies/giants/GiantTrollThrowController.h"
#include "enemies/ground/OrcReferenceSetter.h"
#include "enemies/ground/OrcVoiceEffects.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/trolls/TrollAnimatorController.h"
#include "enemies/trolls/TrollAttackController.h"
#include "enemies/trolls/TrollHitHandlers.h"
#include "enemies/trolls/TrollReferenceSetter.h"
#include "enemies/trolls/TrollSoundController.h"
#include "foundation/game/Quality.h"
#include "foundation/layers/LayerType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Strings.h"

#include <map>

namespace Halvesk {
namespace {

/// What trolls and the giant share: a slow ogre that walks its road, bleeds, slows in the cold and falls.
struct Ogre {
    OrcReferences parts; ///< What the shared pieces of a figure on foot leave behind.
};

// Gives the source a near distance of 30, so that an ogre is heard from afar. The clip may be left
// empty where the caller sets clips on the controller instead.
AudioSource& AddOgreCry(SceneObject& object, AudioClipRef clip, float volume) {
    auto& source = object.Add<AudioSource>(std::move(clip), volume);
    source.minDistance = 30;
    return source;
}

// Needs the animator and the body renderers in `references`, so it comes after AddHumanoidBody. It
// leaves its effect in SlowingEffect, which the builders later pass to their setters.
void AddSlowing(const HumanoidAssembly& ogre) {
    const float size = ogre.kind.look.size;
    ParticleSettings glints = Particles::Motes(Palette::Ice, 2.4f * size);
    // Without this the glints would start as soon as the troll is enabled; they are to wait until
    // the cold takes him.
    glints.playsWhenEnabled = false;
    auto& frost = ogre.root.Add<BodyFreezeEffect>();
    // One entry ties the body renderers to their plain material and to the ice one, so that the
    // effect can go from one to the other and back.
    frost.renderersData = {
        {ogre.references.EnemyRenderers->bodyRenderers, {PlainEnemyMaterial()}, {EnemyIceMaterial()}}};
    frost.particleSystem = AddParticles(ogre.rig[Bone::Hips], "Frost", glints);
    ogre.references.SlowingEffect = frost;

    auto& slowing = ogre.root.Add<SlowingController>();
    slowing.enemyMovementController = ogre.Part();
    auto& animatorState = ogre.root.Add<EnemyAnimatorStateController>();
    animatorState.SetReferences(ogre.references.Animator);
    slowing.enemyAnimatorStateController = animatorState;
    slowing.SetReferences(frost);
    // Nothing here halts a troll: the cold only slows it.
    slowing.SetEnabled(false);
}

// Adds the roar, the blows, the fall and the footsteps, each at the bone it comes from, except the
// steps, which sound from the figure itself. The voice hangs on a child at the centre of the skull
// instead of the origin of the head bone.
TrollSoundController& AddOgreVoice(const HumanoidAssembly& ogre) {
    const TrollVoice& voice = OgreVoice();
    const float size = ogre.kind.look.size;
    SceneObject& mouth = ogre.rig[Bone::Head].AddChild("Voice", HumanoidBuild::SkullCenter);

    auto& sounds = ogre.figure.Add<TrollSoundController>();
    sounds.groarSound = AddOgreCry(mouth, voice.roar, 0.5f);
    // A bigger ogre roars deeper, by the inverse square root of his size: size 1.96 gives a pitch
    // of 1, size 4 gives 0.7.
    sounds.groarSound->pitch = 1.4f / std::sqrt(size);
    // The sources of death and blows start empty, since their clips come from the lists set below;
    // the roar and the pick-up have one clip each.
    sounds.deathSound = AddOgreCry(mouth, {}, 0.5f);
    sounds.punchSound = AddOgreCry(ogre.rig[Bone::RightGrip], {}, 0.7f);
    sounds.pickingUpSound = AddOgreCry(ogre.rig[Bone::RightGrip], voice.pickUp, 0.45f);
    sounds.punchClips = voice.blows;
    sounds.deathClips = voice.deaths;

    auto& thud = ogre.figure.Add<WalkingEnemyHitGroundSoundController>();
    thud.hitGroundAudioSource = AddOgreCry(ogre.rig[Bone::Hips], voice.fall, 0.6f);

    auto& stepSource = ogre.figure.Add<AudioSource>(nullptr, 0.2f);
    stepSource.maxDistance = 70;
    auto& steps = ogre.figure.Add<FootstepsSoundBasedOnAnimationController>();
    steps.audioClips = voice.footsteps;
    // Footsteps fall in pitch faster than the roar does, in inverse proportion to size: at size 2
    // they vary between 0.55 and 0.65.
    steps.minPitch = 1.1f / size;
    steps.maxPitch = 1.3f / size;
    steps.SetReferences(stepSource);
    return sounds;
}

// Adds a handler to the root, wires what the handlers have in common and enters it in the list of
// the EnemyGetHitController, which must already be on the root. Returns the handler so that the
// caller can set the fields peculiar to it.
template <class Handler>
Handler& AddOgreHitHandler(const HumanoidAssembly& ogre, KillType kinds) {
    auto& handler = ogre.root.Add<Handler>();
    handler.killTypes = kinds;
    handler.healthStateController = ogre.Part();
    // Handlers that do not derive from EnemyHitHandler skip this assignment at compile time, so
    // they need no such field.
    if constexpr (std::is_base_of_v<EnemyHitHandler, Handler>) {
        handler.enemyGetKilledController = ogre.Part();
    }
    ogre.root.Get<EnemyGetHitController>()->enemyGetHitControllersObjects.emplace_back(handler);
    return handler;
}

// Divides the kinds of hit among three handlers, with no kind given to two of them, so a single
// hit is not dealt with twice. Keep it so when adding a kind. The arrow handler is made first
// because the one for freezing arrows refers to it.
void AddOgreHitHandlers(const HumanoidAssembly& ogre) {
    auto& arrow = AddOgreHitHandler<TrollArrowHitController>(
        ogre, KillType::Arrow | KillType::Simple | KillType::CatapultRock | KillType::Bullet | KillType::Grenade |
                  KillType::Axe | KillType::FireBall);
    auto& freezing = AddOgreHitHandler<TrollFreezingArrowHitController>(ogre, KillType::FreezingArrow);
    freezing.trollArrowHitController = arrow;
    freezing.slowingController = ogre.Part();
    AddOgreHitHandler<TrollIceCloudHitController>(ogre, KillType::Freeze).slowingController = ogre.Part();
}

/// The parts of both kinds, with a figure that `graph` moves.
void BuildOgre(const HumanoidAssembly& ogre) {
    // AddIdentity comes first, as the next line fetches EnemyInfo and dereferences it at once;
    // AddWalking stands before the movement controller for the same reason.
    AddIdentity(ogre.root, ogre.kind);
    ogre.root.Get<EnemyInfo>()->enemyType = ToText(EnemyType::Troll);
    AddWalking(ogre.root, ogre.kind);
    auto& movement = *ogre.root.Get<EnemyMovementController>();
    movement.normalSpeed = ogre.kind.SpeedOf(LumberingGait);
    // Both other speeds follow from the normal one: a normal speed of 2 gives 1.4 as the low and
    // 2.4 as the high.
    movement.lowSpeed = movement.normalSpeed * 0.7f;
    movement.highSpeed = movement.normalSpeed * 1.2f;
    movement.rotationSpeed = 3;
    AddLifeCycle(ogre.root);
    AddBlobShadow(ogre.root, 1.5f * ogre.kind.look.size);
    // From here on `references` holds the animator and the renderers. The lines below read them,
    // so none of those can move above this call.
    AddHumanoidBody(ogre);
    // The clips play at the pace of the kind: at pace 0.8 a clip of one second takes 1.25 seconds.
    ogre.figure.Get<Animator>()->speed = ogre.kind.pace;
    // Its blob shadow stands in for the sun's.
    ogre.root.Get<BodyDissapearController>()->SetReferences(ogre.references.EnemyRenderers, false);
    AddHeavyTread(ogre);
    AddHumanoidFootfalls(ogre);
    AddSlowing(ogre);
    AddOgreHitHandlers(ogre);
    // Spells aim at a point 0.6 above the chest bone. The last argument grows with the figure: 1.9
    // at size 1, 3.8 at size 2.
    AddSpellTargets(ogre.root, ogre.rig[Bone::Chest].AddChild("Heart", {0, 0.6f, 0}), 1.9f * ogre.kind.look.size);
}

// The setter is added to the root first but filled last, when the parts it refers to exist.
void BuildTroll(SceneObject& root, const HumanoidKind& kind, const HumanoidModel& model) {
    auto& setter = root.Add<TrollReferenceSetter>();
    SceneObject& figure = root.AddChild("Figure");
    // The size scales the figure and not the root. What hangs on the bones grows by itself, while
    // what is put on the root, such as the blob shadow, has to be multiplied by the size.
    figure.SetLocalScale(kind.look.size);
    // Lives only while the troll is being built. The assembly refers to its parts, so what
    // BuildOgre writes through `references` can be read back from here below.
    Ogre scratch;
    const HumanoidAssembly troll{kind, model, root, figure, {figure, kind.look.girth}, scratch.parts, TrollGraph()};
    BuildOgre(troll);

    auto& animation = figure.Add<TrollAnimatorController>();
    animation.animator = scratch.parts.Animator;
    animation.deathAnimAdjuster = scratch.parts.DeathAnimAdjuster;
    TrollSoundController& sounds = AddOgreVoice(troll);

    auto& attack = figure.Add<TrollAttackController>();
    attack.trollAnimatorController = animation;
    attack.trollSoundController = sounds;
    attack.enemyMovementController = troll.Part();
    attack.routeController = troll.Part();
    // It decides within 16 m of the platform, and stands once within 3.5 m of the point across the road.
    attack.distanceToCheckShouldGoToAttackSquared = 32.0f * 32.0f;
    attack.distanceToAttackFromSquared = 7.0f * 7.0f;
    root.Add<TrollShoutTriggerer>().trollAttackController = attack;

    auto& killed = root.Add<TrollKilledController>();
    killed.enemyMovementController = troll.Part();
    killed.enemyEnableController = troll.Part();
    killed.trollAttackController = attack;
    killed.trollAnimatorController = animation;
    // The death reaches this controller through the list, so without this entry the troll's
    // movement and attack would not hear of it.
    root.Get<EnemyGetKilledController>()->enemyGetKilledControllersObjects.emplace_back(killed);

    setter.slowingController = troll.Part();
    // Takes the first body renderer, so the body must have left at least one in the list.
    setter.skinnedMeshRenderer = scratch.parts.EnemyRenderers->bodyRenderers.front();
    setter.trollReferencesMobilePC = {.BodyVisualEffect = scratch.parts.SlowingEffect,
                                      .addMaterial = PlainEnemyMaterial(),
                                      .bodyMaterial = PlainEnemyMaterial(),
                                      .skinQuality = SkinQuality::Bone4,
                                      .ShadowCastingMode = false};
    // The copy comes after the whole PC set is filled. The tiers then differ in skinning alone:
    // two bones to a vertex on mobile, four on PC.
    setter.trollReferencesMobile = setter.trollReferencesMobilePC;
    setter.trollReferencesMobile.skinQuality = SkinQuality::Bone2;
    setter.trollReferencesMobile.ShadowCastingMode = false;
}

/// Each is made once.
const SharedMesh& BoulderMesh(int seed, float size) {
    // Keyed by seed and exact size, so callers share a mesh only when they pass the very same
    // numbers.
    static std::map<std::pair<int, float>, SharedMesh> meshes;
    // A key not seen before gets an empty mesh here, which the test below takes as not yet built.
    // Entries of a std::map stay where they are as others are added, so the returned reference
    // remains valid.
    SharedMesh& mesh = meshes[{seed, size}];
    if (!mesh) {
        mesh = BuildMesh([seed, size](const MeshBuilder& rock) {
            rock.Lump({}, Vector3{size}, Paint(Palette::DarkStone).Mottled(0.15f), seed, true);
        });
    }
    return mesh;
}

void AddHeldBoulder(const HumanoidAssembly& giant, GiantTrollThrowController& thrower) {
    // Held in the right fist, a little forward of the palm, and thrown from there.
    SceneObject& origin = giant.rig[Bone::RightGrip].AddChild("ThrowOrigin", {0, 0, 0.55f});
    thrower.throwOrigin = origin;
    SceneObject& held = origin.AddChild("HeldBoulder");
    held.Add<MeshRenderer>(BoulderMesh(3, 0.6f)).SetMaterial(PlainEnemyMaterial());
    // The boulder stays out of sight until the thrower, which holds it as `rock`, shows it.
    held.SetActive(false);
    thrower.rock = held;
}

// Gives each foot a puff of its own that waits for its cue, and hands the feet to ShowLegDust in
// the order of Sides.
void AddLegDust(const HumanoidAssembly& giant) {
    auto& dust = giant.figure.Add<ShowLegDust>();
    for (const HumanoidBuild::Side& side : HumanoidBuild::Sides) {
        SceneObject& foot = giant.rig[side.foot];
        ParticleSettings puff = Particles::Puff(Palette::Sand, 0.9f);
        puff.playsWhenEnabled = false;
        // The foot bone sits at the ankle, so the dust is lowered by the height of the ankle to
        // rise from the ground.
        AddParticles(foot, "Dust", puff, Axis::Down * HumanoidBuild::AnkleHeight);
        dust.feet.emplace_back(foot);
    }
}

// Follows the steps of BuildTroll, but a throwing controller and a state controller take the place
// of the attack, and the animator controller sits on the root instead of the figure.
void BuildGiantTroll(SceneObject& root, const HumanoidKind& kind, const HumanoidModel& model) {
    auto& setter = root.Add<GiantTrollReferenceSetter>();
    SceneObject& figure = root.AddChild("Figure");
    figure.SetLocalScale(kind.look.size);
    Ogre scratch;
    const HumanoidAssembly giant{
        kind, model, root, figure, {figure, kind.look.girth}, scratch.parts, GiantTrollGraph()};
    BuildOgre(giant);
    // Has to follow BuildOgre, which adds the EnemyInfo that is dereferenced here.
    root.Get<EnemyInfo>()->isBoss = true;

    auto& animation = root.Add<GiantTrollAnimatorController>();
    animation.animator = scratch.parts.Animator;
    animation.enemyMovementController = giant.Part();
    TrollSoundController& sounds = AddOgreVoice(giant);

    auto& thrower = figure.Add<GiantTrollThrowController>();
    thrower.trollSoundController = sounds;
    thrower.rockFracturedPrefab = GiantTrollRockTemplate();
    AddHeldBoulder(giant, thrower);
    AddLegDust(giant);
    // The rush of the boulder leaving his fist, cued by the throw.
    auto& heave = figure.Add<ProjectileGiantTrollSoundController>();
    // AddHeldBoulder must have run, since it sets throwOrigin. The volume is read from the
    // component itself, so that one value governs it; the source stays empty and the clip is given
    // on the next line.
    heave.audioSource = AddOgreCry(*thrower.throwOrigin, {}, heave.flyingSoundVolume);
    heave.flyAudioClip = AxeWhooshSound();

    // Joins the parts made above: it holds the animation, the voice, the route, the movement and
    // the thrower, and the kill controller below holds it in turn.
    auto& state = root.Add<GiantTrollStateController>();
    state.giantTrollAnimatorController = animation;
    state.trollSoundController = sounds;
    state.routeController = giant.Part();
    state.enemyMovementController = giant.Part();
    state.giantTrollThrowController = thrower;

    auto& killed = root.Add<GiantTrollKillController>();
    killed.enemyMovementController = giant.Part();
    killed.enemyEnableController = giant.Part();
    killed.giantTrollStateController = state;
    root.Get<EnemyGetKilledController>()->enemyGetKilledControllersObjects.emplace_back(killed);

    setter.skinnedMeshRenderer = scratch.parts.EnemyRenderers->bodyRenderers.front();
    setter.slowingController = giant.Part();
    setter.bodyDissapearController = giant.Part();
    setter.trollReferencesMobilePC = {.SlowingEffect = scratch.parts.SlowingEffect,
                                      .BodyMaterial = PlainEnemyMaterial(),
                                      .SkinQuality = SkinQuality::Bone4,
                                      .EnemyRenderers = scratch.parts.EnemyRenderers,
                                      .ShadowCastingMode = false};
    // As with the troll, the copy waits for the finished PC set, and only the number of bones to a
    // vertex is then lowered.
    setter.trollReferencesMobile = setter.trollReferencesMobilePC;
    setter.trollReferencesMobile.SkinQuality = SkinQuality::Bone2;
    setter.trollReferencesMobile.ShadowCastingMode = false;
}

// Builds both looks of the boulder whatever the tier and leaves one of them active, so the
// references in GiantTrollRock are filled in either case.
void BuildBoulder(SceneObject& root) {
    auto& boulder = root.Add<GiantTrollRock>();
    auto& sounds = root.Add<TrollRockSoundController>();
    const TrollVoice& voice = OgreVoice();
    sounds.audioSource = AddOgreCry(root, voice.rockFlight, 0.6f);
    sounds.flyAudioClip = voice.rockFlight;
    sounds.explosionAudioClip = voice.rockCrash;
    boulder.trollRockSoundController = sounds;

    const bool isMobile = IsMobileQuality();
    SceneObject& whole = root.AddChild("MobileRock");
    whole.Add<MeshRenderer>(BoulderMesh(3, 1.1f)).SetMaterial(PlainEnemyMaterial());
    whole.SetActive(isMobile);
    boulder.MobileRock = whole;

    // On the PC tier the boulder is its fragments, which fly apart where it lands.
    SceneObject& pieces = root.AddChild("Fragments");
    pieces.SetActive(!isMobile);
    auto& clatter = pieces.Add<ProjectileGiantTrollSoundController>();
    clatter.audioSource = AddOgreCry(pieces, {}, clatter.hitSoundVolume);
    clatter.hitAudioClips = ArcherySounds::StoneHits();
    // The fixed seed gives the same heap each time a boulder is built, so clients that make their
    // own boulder see the same one.
    RandomSource scatter(17);
    for (int piece = 0; piece < 7; ++piece) {
        // The first piece lies in the middle and the other six at 0.55 from it. With their size of
        // 0.5 they reach 0.55 + 0.5 = 1.05, close to the 1.1 of the whole boulder.
        const Vector3 place = piece == 0 ? Vector3{} : scatter.Direction() * 0.55f;
        SceneObject& fragment = pieces.AddChild("Fragment", place, scatter.Rotation());
        fragment.SetLayer(LayerType::ragdoll);
        // Seeds run from 4 to 10, so no two pieces share a shape, nor does one share it with the
        // whole boulder, whose seed is 3.
        fragment.Add<MeshRenderer>(BoulderMesh(piece + 4, piece == 0 ? 0.75f : 0.5f)).SetMaterial(PlainEnemyMaterial());
        fragment.Add<Collider>(SphereShape{piece == 0 ? 0.6f : 0.4f});
        // Kinematic at first, so that the pieces hold their places while the boulder flies.
        auto& body = fragment.Add<RigidBody>(RigidBody::Kinematic);
        body.angularDrag = 1;
        boulder.rockFragments.emplace_back(body);
        // Flung apart, the pieces clatter where they strike, one at a time.
        fragment.Add<CollisionEvents>().OnCollisionEnterEvent.Add(&clatter, [&clatter, &body](const Collision&) {
            // Touches count only once a piece has been let go, so the pieces make no noise against
            // each other while they are still a boulder.
            if (!body.IsKinematic() && !clatter.audioSource->IsPlaying()) {
                clatter.PlayHitSound();
            }
        });
    }

    ParticleSettings smoke = Particles::Puff(Palette::Sand.WithAlpha(0.8f), 5);
    // Both this and the chips below stay quiet until the boulder cues them, or they would go off
    // as it is created.
    smoke.playsWhenEnabled = false;
    boulder.smokeParticleSystem = AddParticles(root, "Dust", smoke);
    ParticleSettings chips = Particles::Debris(Palette::DarkStone, 3);
    chips.playsWhenEnabled = false;
    boulder.explosionParticleSystem = AddParticles(root, "Chips", chips);
}

} // namespace

// The model is made at the first build and belongs to this template, so keep the template and
// reuse it: a second call would make another model.
Template TrollTemplate(const HumanoidKind& kind) {
    return KindTemplate<HumanoidModel>(kind.type, kind, kind.look, &BuildTroll);
}

Template GiantTrollTemplate(const HumanoidKind& kind) {
    return KindTemplate<HumanoidModel>(kind.type, kind, kind.look, &BuildGiantTroll);
}

// Makes a new template at each call, which costs little, as the meshes come from the cache in
// BoulderMesh.
Template GiantTrollRockTemplate() {
    return {"GiantTrollRock", BuildBoulder};
}

} // namespace Halvesk
