/*
 * Reads the kinds of beast from data and builds a wolf from one of them. BuildWolf adds identity,
 * movement and life cycle, then body, voice, freezing and hit handling. The steps share a Wolf,
 * whose references point into the PC set of the reference setter: AddWolfBody writes the animator
 * and the renderers there, and AddWolfFreezing reads them, so their order matters. The mobile set
 * is copied from the PC one at the very end. Hits go through one list of handlers and deaths
 * through another.
 */
#include "content/templates/enemies/WolfTemplate.h"
#include "content/templates/enemies/KindTemplate.h"

#include "archery/hits/BodyMarkers.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/sounds/enemies/EnemySounds.h"
#include "content/sounds/enemies/TrollSounds.h"
#include "content/templates/archery/EnemyTargets.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "content/templates/ui/HealthBars.h"
#include "enemies/death/DeathAnimAdjuster.h"
#include "enemies/death/DeathFXController.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/freezing/BodyFreezeEffect.h"
#include "enemies/freezing/FrozenEnemyCollisions.h"
#include "enemies/freezing/IceExplosionParticlesController.h"
#include "enemies/freezing/IceMaterialAnimator.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/ground/OrcBodyPartCollidersDisabler.h"
#include "enemies/ground/OrcVoiceEffects.h"
#include "enemies/hits/FreezingHandlers.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/DirectMovement.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/wolves/WolfControllers.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/storage/Data.h"
#include "platform/system/Strings.h"
#include "ui/health/HealthBarController.h"

namespace Halvesk {
namespace {

/// The haunches, the chest in two, the neck and head, and the legs.
constexpr std::array<IceChunk, 7> WolfStatueChunks{{{{0, 1.55f, -0.4f}, {0.85f, 0.8f, 1}},
                                                    {{-0.2f, 1.65f, 0.55f}, {0.6f, 0.95f, 0.9f}},
                                                    {{0.2f, 1.6f, 0.5f}, {0.6f, 0.9f, 0.8f}},
                                                    {{0, 2.1f, 1.2f}, {0.55f, 0.6f, 0.9f}},
                                                    {{0, 0.55f, 0.7f}, {0.55f, 1.1f, 0.35f}},
                                                    {{0, 0.6f, -0.7f}, {0.6f, 1.2f, 0.4f}},
                                                    {{0, 1.45f, -1.3f}, {0.25f, 0.35f, 0.8f}}}};

// Loads the table for the sake of the checks made while reading it and throws the result away, so
// a bad row shows up without a wolf being built.
const DataCheck beastsAreChecked([] { static_cast<void>(LoadBeastKinds()); });

// What the building steps pass along. `references` is the setter's own PC set and no copy, so a
// step that writes to it fills the component directly.
struct Wolf : CreatureAssembly<BeastKind, WolfModel, WolfRig> {
    WolfReferences& references;
};

// Comes before the voice, freezing and hits. It makes the animator, the renderer and the
// colliders, and records the first two in `references` for the later steps.
void AddWolfBody(const Wolf& wolf) {
    auto& animator = wolf.figure.Add<Animator>(WolfGraph());
    animator.speed = wolf.kind.rules.pace;
    MeshRenderer& body = wolf.model.AddTo(wolf.rig[WolfBone::Body]);
    body.SetMaterial(PlainEnemyMaterial());
    // The mesh is skinned to these bones by index, so their order has to match the one the model
    // was made with.
    body.bones = wolf.rig.All();
    auto& renderers = wolf.root.Add<EnemyRenderers>();
    renderers.bodyRenderers = {body};

    WolfReferences& references = wolf.references;
    references.Animator = animator;
    references.EnemyRenderers = renderers;
    references.FreezeRenderers = {body};
    references.ObjectsToDisable = {wolf.rig[WolfBone::Body]};
    references.DefaultMaterial = PlainEnemyMaterial();
    references.IceMaterial = EnemyIceMaterial();

    // The trigger that gate, spells and arrows find first, then the colliders of the bones, which it wakes.
    SceneObject& root = wolf.root;
    const float size = wolf.kind.rules.look.size;
    // The trigger sits on the root, which is not scaled, so its box is multiplied by the size: at
    // size 1.5 it measures 2.7 by 4.2 by 6.3. Its centre is half its height up, which puts its
    // lower side on the ground.
    AddBodyTrigger(root, BoxShape{Vector3{1.8f, 2.8f, 4.2f} * size}, Vector3{0, 1.4f, 0.1f} * size);
    auto& disabler = root.Add<OrcBodyPartCollidersDisabler>();
    // Adds a collider to a bone and enters it with the disabler in one step, so that no part is
    // left out of the switching. The shapes need no size, as the bones stand under the scaled
    // figure.
    const auto addPart = [&](WolfBone bone, const Shape& shape, const Vector3& center) {
        disabler.bodyPartColliders.emplace_back(AddBodyPart(wolf.rig[bone], shape, center));
    };
    addPart(WolfBone::Body, BoxShape{{0.9f, 0.9f, 1.2f}}, {0, 0, 0.2f});
    addPart(WolfBone::Chest, BoxShape{{1, 1.1f, 1}}, {});
    addPart(WolfBone::Head, SphereShape{0.4f}, {0, 0, 0.25f});
    for (const WolfBone leg :
         {WolfBone::FrontLeftLeg, WolfBone::FrontRightLeg, WolfBone::BackLeftLeg, WolfBone::BackRightLeg}) {
        // The joint is at the top of the leg, so the capsule is moved half a unit down to lie
        // along it.
        addPart(leg, CapsuleShape{0.2f, 1.2f}, Axis::Down * 0.5f);
    }
    AddWading(root, wolf.figure, {&wolf.rig[WolfBone::FrontLeftPaw], &wolf.rig[WolfBone::FrontRightPaw]}, {});
    AddFallIntoWater(root, wolf.rig[WolfBone::Body], 0.4f);
    SceneObject& head = wolf.rig[WolfBone::Head];
    // These two sit on the head bone itself, which marks a hit there as a headshot and gives the
    // arrow a point in the skull to stick to.
    head.Add<HeadshotController>();
    head.Add<ArrowAttachmentPoint>().attachmentPoints = {head.AddChild("Skull", {0, 0.05f, 0.1f})};

    // The probe starts 2 above the root, so that it looks down on the ground and not from within
    // it. It heeds terrain alone, and it turns the whole root, not just the figure.
    auto& adjuster = root.AddChild("GroundProbe", Axis::Up * 2).Add<DeathAnimAdjuster>();
    adjuster.transformToRotate = root;
    adjuster.layerMask = LayerMask::Of(LayerType::terrain);
    ParticleSettings dust = Particles::Puff(Palette::Sand, 1.2f * size);
    // The dust waits for the death effect to start it; otherwise it would rise as the wolf is
    // enabled.
    dust.playsWhenEnabled = false;
    auto& effect = root.Add<DeathFXController>();
    effect.healthStateController = wolf.Part();
    effect.deathParticle = AddParticles(root, "Dust", dust, Axis::Up * 0.3f);
}

void AddWolfVoice(const Wolf& wolf) {
    const WolfVoice& voice = BeastVoice();
    SceneObject& mouth = wolf.rig[WolfBone::Head];
    auto& sounds = wolf.figure.Add<WolfSoundController>();
    // One source at the head serves three lists, for deaths, for freezing and for deaths while
    // frozen, so it has no clip of its own. Its volume is the controller's default for deaths.
    sounds.audioSource = mouth.Add<AudioSource>(nullptr, WolfSoundController::defaultDeathVolume);
    sounds.audioSource->minDistance = 20;
    sounds.deathClips = voice.deaths;
    sounds.freezeClips = FreezingSounds();
    sounds.frozenDeathClips = IceShatterSounds();
    sounds.wolfAnimatorController = wolf.Part();

    // The panting has a source to itself, because it loops as long as the wolf is enabled and
    // would otherwise hold the one that the cries need. It is faint and ends at a distance of 25.
    auto& pant = wolf.rig[WolfBone::Chest].Add<AudioSource>(voice.panting, 0.06f);
    pant.loop = true;
    pant.playWhenEnabled = true;
    pant.maxDistance = 25;

    auto& stepSource = wolf.figure.Add<AudioSource>(nullptr, 0.1f);
    stepSource.maxDistance = 40;
    auto& steps = wolf.figure.Add<FootstepsSoundBasedOnAnimationController>();
    steps.audioClips = voice.footsteps;
    steps.SetReferences(stepSource);
}

// Unlike a troll, a wolf can freeze solid, so besides the slowing it gets a freeze controller, a
// body of ice and a statue that breaks. The freeze controller and the breaker are made first,
// since the effect and the bumpers below take them.
void AddWolfFreezing(const Wolf& wolf) {
    SceneObject& root = wolf.root;
    WolfReferences& references = wolf.references;
    const float size = wolf.kind.rules.look.size;

    auto& freeze = root.Add<FreezeController>();
    auto& breaker = root.Add<FrozenEnemyBreakController>();

    ParticleSettings glints = Particles::Motes(Palette::Ice, 2 * size);
    glints.playsWhenEnabled = false;
    auto& frost = root.Add<BodyFreezeEffect>();
    // The same pairing of plain and ice material as on the trolls, but this effect is also tied to
    // the freeze controller.
    frost.renderersData = {{references.EnemyRenderers->bodyRenderers, {PlainEnemyMaterial()}, {EnemyIceMaterial()}}};
    frost.particleSystem = AddParticles(wolf.rig[WolfBone::Body], "Frost", glints);
    frost.freezeController = freeze;
    references.SlowingEffect = frost;
    auto& slowing = root.Add<SlowingController>();
    slowing.enemyMovementController = wolf.Part();
    auto& animatorState = root.Add<EnemyAnimatorStateController>();
    animatorState.SetReferences(references.Animator);
    slowing.enemyAnimatorStateController = animatorState;
    // Starts switched off; the statue and the setter hold a reference to it.
    slowing.SetEnabled(false);

    // The statue is made of the seven chunks and stored first, because the splinters and the mist
    // are attached to its fragments.
    references.IceToBeBroken = AddIceBody(wolf.figure, WolfStatueChunks);
    ParticleSettings splinters = Particles::Debris(Palette::Ice, 1.8f * size);
    splinters.burst = 28;
    splinters.radius = size;
    splinters.speed = {0, 2};
    // Both effects hang on the object that is activated at the breaking and keep their usual
    // start, so they go off with it and need no cue.
    SceneObject& fragments = *references.IceToBeBroken->objectToActivate;
    references.WolfExplosionParticleSystemFragments = AddParticles(fragments, "Splinters", splinters, Axis::Up * 1.4f);
    references.WolfExplosionParticleSystemFog =
        AddParticles(fragments, "Mist", Particles::Puff(Palette::Snow.WithAlpha(0.7f), 2.4f * size), Axis::Up * 1.4f);
    root.Add<IceExplosionParticlesController>();

    auto& statue = root.Add<WolfBreakController>();
    statue.slowingController = slowing;
    statue.iceExplosionParticlesController = wolf.Part();
    statue.enemyEnableController = wolf.Part();
    statue.healthStateController = wolf.Part();
    statue.iceMaterialAnimator = root.Add<IceMaterialAnimator>();
    // The statue's controller is passed twice because it fills two roles there. The bumpers in
    // front and behind come back as a pair and go to the setter.
    const StatueBumpers bumpers = AddStatueBumps(root, wolf.figure, freeze, breaker, statue, statue, 1.4f, 1.6f, -1.4f);
    references.FrontCollider = bumpers.front;
    references.BackCollider = bumpers.back;
}

// Fills two lists that AddLifeCycle or an earlier step must have left on the root. Handlers in the
// first answer a hit; those in the second answer a death, picked by the kind that caused it.
void AddWolfHitsAndDeath(const Wolf& wolf) {
    SceneObject& root = wolf.root;
    auto& hits = *root.Get<EnemyGetHitController>();
    auto& kills = *root.Get<EnemyGetKilledController>();

    auto& arrow = root.Add<WolfArrowHitController>();
    arrow.killTypes = KillType::Arrow | KillType::Simple | KillType::CatapultRock | KillType::Bullet |
                      KillType::Grenade | KillType::Axe | KillType::FireBall;
    arrow.healthStateController = wolf.Part();
    arrow.enemyGetKilledController = kills;
    // The arrow handler knows the freeze controller and the breaker as well, because the same
    // arrow can strike a running wolf or a statue.
    arrow.freezeController = wolf.Part();
    arrow.frozenEnemyBreakController = wolf.Part();
    hits.enemyGetHitControllersObjects.emplace_back(arrow);

    auto& freezing = root.Add<EnemyFreezeOnHitController>();
    // One handler takes both kinds of cold, where the trolls have a handler for each.
    freezing.killTypes = KillType::Freeze | KillType::FreezingArrow;
    freezing.healthStateController = wolf.Part();
    freezing.enemyGetKilledController = kills;
    hits.enemyGetHitControllersObjects.emplace_back(freezing);

    auto& frozen = root.Add<EnemyFreezeKilledController>();
    // A death by Freeze goes to the freeze controller. The fall below does not list that kind, so
    // a wolf that freezes to death does not also drop.
    frozen.killTypes = KillType::Freeze;
    frozen.freezeController = wolf.Part();
    kills.enemyGetKilledControllersObjects.emplace_back(frozen);

    auto& fall = root.Add<WolfKillController>();
    // The kinds of the arrow handler again, with Sinking added. A kind added to that handler
    // belongs here too if it can kill, or the wolf would die without falling.
    fall.killTypes = KillType::Arrow | KillType::Simple | KillType::CatapultRock | KillType::Bullet |
                     KillType::Grenade | KillType::Axe | KillType::FireBall | KillType::Sinking;
    fall.enemyMovementController = wolf.Part();
    fall.enemyEnableController = wolf.Part();
    fall.wolfAnimator = wolf.Part();
    fall.healthStateController = wolf.Part();
    kills.enemyGetKilledControllersObjects.emplace_back(fall);
}

// The setter has to come first, because the Wolf refers to its PC set. Its remaining fields are
// filled at the end, when the components exist.
void BuildWolf(SceneObject& root, const BeastKind& kind, const WolfModel& model) {
    auto& setter = root.Add<WolfReferenceSetter>();
    SceneObject& figure = root.AddChild("Figure");
    figure.SetLocalScale(kind.rules.look.size);
    const Wolf wolf{{kind, model, root, figure, WolfRig(figure)}, setter.wolfPCReferences};

    AddIdentity(root, kind.rules);
    root.Get<EnemyInfo>()->enemyType = ToText(EnemyType::Wolf);
    // A wolf reaches no higher than an orc's chest.
    root.GetInChildren<HealthBarController>()->Object().SetLocalPosition(Axis::Up * (3.2f * kind.rules.look.size));
    // It runs on four legs, along the slope of the ground under it.
    AddWalking(root, kind.rules, root.Add<FastGroundMovement>());
    auto& movement = *root.Get<EnemyMovementController>();
    movement.normalSpeed = kind.speed;
    // A speed of 10 in the data gives 6 as the low and 12 as the high.
    movement.lowSpeed = kind.speed * 0.6f;
    movement.highSpeed = kind.speed * 1.2f;
    movement.rotationSpeed = 8;
    AddLifeCycle(root);
    AddBlobShadow(root, 1.1f * kind.rules.look.size);

    // Added ahead of the voice, which refers to it.
    figure.Add<WolfAnimatorController>();
    AddWolfBody(wolf);
    AddWolfVoice(wolf);
    AddWolfFreezing(wolf);
    AddWolfHitsAndDeath(wolf);
    AddSpellTargets(root, wolf.rig[WolfBone::Chest].AddChild("Heart"), 1.2f * kind.rules.look.size);

    setter.slowingController = wolf.Part();
    setter.wolfBreakController = wolf.Part();
    setter.wolfAnimatorController = wolf.Part();
    setter.wolfSoundController = wolf.Part();
    setter.bodyDissapearController = wolf.Part();
    setter.iceExplosionParticlesController = wolf.Part();
    setter.frozenEnemyBreakOnCollisionController = wolf.Part();
    // Its blob shadow stands in for the sun's on every tier.
    setter.wolfPCReferences.ShadowCastingMode = false;
    // Must stay last: the steps above write to the PC set alone, and the mobile set has just what
    // is there at this moment.
    setter.wolfMobileReferences = setter.wolfPCReferences;
}

} // namespace

// Makes one kind from each field of the file, with the field's name passed on to the creature
// rules. The speed is read with bounds of 1 and 30.
std::vector<BeastKind> LoadBeastKinds() {
    std::vector<BeastKind> kinds;
    for (const auto& [name, row] : Data::Load("enemies/beasts.json").Fields()) {
        const Data look = row["look"];
        kinds.push_back({.rules = ReadCreatureRules(name, row, 0.5f, 2),
                         .look = {.fur = look["fur"].Rgb(), .belly = look["belly"].Rgb()},
                         .speed = row["rules"]["speed"].Float(1, 30)});
    }
    return kinds;
}

// Hands the look over apart from the kind, since the shared model is made from the look alone, at
// the first build.
Template WolfTemplate(const BeastKind& kind) {
    return KindTemplate<WolfModel>(kind.rules.type, kind, kind.look, &BuildWolf);
}

} // namespace Halvesk
