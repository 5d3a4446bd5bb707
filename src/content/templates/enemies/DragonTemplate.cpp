/*
 * Reads the dragons' kinds from data and builds a dragon from one of them. The build takes the
 * general identity, walking and life-cycle parts, then bends them to flight with another way of
 * moving and other speeds. After that come the body with its colliders and fires, the voice, the
 * fight and the spell targets. The DragonReferenceSetter is added first and filled along the way,
 * with one set of references for each tier. Later steps look up what earlier ones added, so their
 * order has to hold.
 */
#include "content/templates/enemies/DragonTemplate.h"

#include "archery/hits/BodyMarkers.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/sounds/enemies/FlyerSounds.h"
#include "content/templates/archery/EnemyTargets.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "enemies/dragons/DragonControllers.h"
#include "enemies/dragons/DragonReferenceSetter.h"
#include "enemies/flyers/FlyingEnemyControllers.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/movement/DirectMovement.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/MovementSynchronizer.h"
#include "enemies/routes/RouteController.h"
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

const DataCheck dragonsAreChecked([] { static_cast<void>(LoadDragonKinds()); });

/// Converts to a Ref of whichever component of the dragon is asked for.
struct AnyPart {
    const SceneObject& root;

    template <class T>
    operator Ref<T>() const {
        // Finds parts on switched-off objects too. The result is dereferenced at once, so a part
        // has to be on the dragon before it is asked for.
        return *root.GetInChildren<T>(Inactive::Include);
    }
};

/// A jet of flame from the jaws, forward and a little down, some ten metres long at size 1. The lighter tier
/// burns with fewer and larger flames.
ParticleSettings BreathFlames(float size, bool isLight, bool isUndead) {
    ParticleSettings flames = Particles::Fire(size);
    flames.playsWhenEnabled = false;
    // Points about 19 degrees below the level, since 0.35 is the tangent of that angle.
    flames.direction = Normalized(Vector3{0, -0.35f, 1});
    flames.cone = 6;
    flames.speed = {15 * size, 20 * size};
    flames.minDrift = flames.maxDrift = {};
    flames.drag = 1.2f;
    flames.lifetime = {0.5f, 0.75f};
    flames.size = {0.3f * size, 0.5f * size};
    // Narrow at the jaws, and billowing where it strikes.
    flames.sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 2.8f}};
    flames.rate = isLight ? 60 : 150;
    // Above what can be alive at once, so the cap does not thin the jet: 60 * 0.75 = 45 of 64, and
    // 150 * 0.75 = 113 of 160.
    flames.maxParticles = isLight ? 64 : 160;
    if (isUndead) {
        flames.color = Color::Hex(0x9CF0A8);
    }
    return flames;
}

void AddDragonBody(SceneObject& root, SceneObject& figure, const FlyerRig& rig, const DragonKind& kind,
                   const FlyerModel& model, DragonReferenceSetter& setter) {
    using namespace FlyerBuild;
    const float size = kind.flyer.rules.look.size;
    auto& animator = figure.Add<Animator>(DragonGraph());
    animator.speed = kind.flyer.rules.pace;
    SceneObject& skin = figure.AddChild("Skin");
    MeshRenderer& body = model.AddTo(skin);
    body.SetMaterial(PlainEnemyMaterial());
    // The mesh comes from a model that dragons of one template share, so it is the bones of this
    // dragon's own rig that let it move by itself.
    body.bones = rig.All();
    auto& renderers = root.Add<EnemyRenderers>();
    renderers.bodyRenderers = {body};
    // It never lies dead to fade: it flies off its route's end.
    root.Get<BodyDissapearController>()->SetReferences(renderers, true);
    setter.bodySkinnedMeshRenderer = body;

    // The trigger that meets the zones, the gate and the spells; the bones' own colliders take the arrows.
    root.SetLayer(LayerType::bodyPart);
    SetTag(root, TagType::Blood);
    root.Add<RigidBody>(RigidBody::Kinematic);
    // Wide enough for both spread wings, and multiplied by the size because the root is not
    // scaled.
    root.Add<Collider>(BoxShape{Vector3{2 * (ArmLength + HandLength), 2.5f, 8} * size}).SetTrigger();
    // Shapes here take no size factor, as the bones hang below the figure, which carries the
    // scale.
    const auto addPart = [&](FlyerBone bone, const Shape& shape, const Vector3& center) {
        SceneObject& part = rig[bone];
        part.SetLayer(LayerType::bodyPart);
        SetTag(part, TagType::Blood);
        part.Add<Collider>(shape, center);
    };
    addPart(FlyerBone::Body, BoxShape{{1.1f, 1, 1.7f}}, {0, 0, 0.1f});
    addPart(FlyerBone::Chest, BoxShape{{1.3f, 1.2f, 1.5f}}, {});
    addPart(FlyerBone::Neck, CapsuleShape{0.3f, 1.2f}, {0, 0.1f, 0.4f});
    addPart(FlyerBone::Head, SphereShape{0.45f}, {0, 0, 0.3f});
    addPart(FlyerBone::Tail, BoxShape{{0.55f, 0.55f, 2}}, {0, 0, -0.9f});
    addPart(FlyerBone::LeftWing, BoxShape{{ArmLength, 0.3f, 1.8f}}, {-ArmLength / 2, 0, -0.6f});
    addPart(FlyerBone::RightWing, BoxShape{{ArmLength, 0.3f, 1.8f}}, {ArmLength / 2, 0, -0.6f});
    SceneObject& head = rig[FlyerBone::Head];
    head.Add<ArrowAttachmentPoint>().attachmentPoints = {head.AddChild("Skull", {0, 0.05f, 0.2f})};

    root.Add<EnemyAnimatorStateController>().SetReferences(animator);
    root.Add<DragonAnimatorController>().SetReferences(animator);

    // Both tiers' fires sit in the jaws; the setter hands the dragon the one of its tier.
    SceneObject& jaw = rig[FlyerBone::Jaw];
    for (const bool isLight : {false, true}) {
        DragonReferences& tier = isLight ? setter.dragonReferencesMobile : setter.dragonReferencesPC;
        tier.animator = animator;
        tier.bodyMaterial = PlainEnemyMaterial();
        tier.ShadowCastingMode = !isLight;
        ParticleSystem& fire = AddParticles(jaw, isLight ? "BreathLight" : "Breath",
                                            BreathFlames(size, isLight, kind.isUndead), {0, 0, 0.7f});
        tier.breathParticles = {fire};
        if (!isLight) {
            ParticleSettings smoke = Particles::Smoke(1.5f * size);
            smoke.playsWhenEnabled = false;
            smoke.direction = Axis::Forward;
            smoke.speed = {4 * size, 6 * size};
            smoke.rate = 14;
            // Only the full tier smokes, so its list holds the fire and the smoke, while the
            // lighter one's holds the fire alone. The smoke goes in after the assignment above,
            // which would otherwise replace it.
            tier.breathParticles.emplace_back(AddParticles(jaw, "BreathSmoke", smoke, {0, 0.2f, 0.7f}));
        }
    }
}

void AddDragonVoice(SceneObject& root, SceneObject& figure, const FlyerRig& rig, const DragonKind& kind) {
    const DragonVoice& voice = DragonVoiceOf(kind.isUndead);
    SceneObject& mouth = rig[FlyerBone::Head];
    // Makes a new source on each call, so that the three on the head can sound over one another.
    // The clips are left to the components that hold the sources.
    const auto source = [](SceneObject& object, float volume, float reach) {
        auto& audio = object.Add<AudioSource>(nullptr, volume);
        audio.minDistance = reach;
        return Ref<AudioSource>(audio);
    };
    auto& audio = root.Add<DragonAudio>();
    audio.attackSource = source(mouth, 0.7f, 40);
    // The same roars as roarClips below, but from a source with a shorter reach, 40 against 60.
    audio.attackClips = voice.roars;
    audio.fieryBreath = source(rig[FlyerBone::Jaw], 0.8f, 35);
    audio.fieryBreathClips = voice.breaths;
    audio.deathSource = source(mouth, 0.8f, 45);
    audio.deathClips = voice.flyer.deaths;
    audio.roarSource = source(mouth, 0.7f, 60);
    audio.roarClips = voice.roars;
    audio.runSource = source(rig[FlyerBone::Chest], 0.25f, 20);
    audio.runSource->maxDistance = 120;
    audio.runclip = voice.flight;

    auto& wings = figure.Add<WyvernFlySoundController>();
    wings.wyvernFlyAudioSource = source(rig[FlyerBone::Chest], 0.45f, 25);
    wings.wyvernFlyAudioSource->maxDistance = 150;
    wings.wingsWaveAudioClips = voice.flyer.wingBeats;
}

// Comes after the body and the voice: it copies the setter's fire and takes the audio and the
// animator controller by type.
void AddDragonFight(SceneObject& root) {
    const AnyPart part{root};
    auto& attack = root.Add<DragonAttackControler>();
    attack.audio = part;
    // Until the setter hands over its tier's fire.
    attack.fireParticles = root.Get<DragonReferenceSetter>()->dragonReferencesPC.breathParticles;

    auto& hit = root.Add<DragonHitController>();
    hit.healthStateController = part;
    hit.enemyGetKilledController = part;
    // Joins the dragon's rules to the general hit controller's list; the kill rules below are
    // joined in the same way.
    root.Get<EnemyGetHitController>()->enemyGetHitControllersObjects.emplace_back(hit);

    auto& killed = root.Add<DragonKilledController>();
    killed.dragonAttackControler = attack;
    killed.dragonAnimatorController = part;
    killed.enemyMovementController = part;
    killed.routeController = part;
    killed.dragoAudio = part;
    root.Get<EnemyGetKilledController>()->enemyGetKilledControllersObjects.emplace_back(killed);
}

void BuildDragon(SceneObject& root, const DragonKind& kind, const FlyerModel& model) {
    const FlyerKind& flyer = kind.flyer;
    auto& setter = root.Add<DragonReferenceSetter>();
    SceneObject& figure = root.AddChild("Figure");
    figure.SetLocalScale(flyer.rules.look.size);
    const FlyerRig rig(figure);

    AddIdentity(root, flyer.rules);
    auto& info = *root.Get<EnemyInfo>();
    info.enemyType = ToText(EnemyType::Dragon);
    info.isFlying = true;
    // Raised in step with the size, 2.6 at size 1 and 5.2 at size 2, so that the bar clears a
    // larger body.
    root.GetInChildren<HealthBarController>()->Object().SetLocalPosition(Axis::Up * (2.6f * flyer.rules.look.size));
    AddWalking(root, flyer.rules);
    auto& movement = *root.Get<EnemyMovementController>();
    // AddWalking has set the route and the movement up; only the way of moving is exchanged for
    // flight.
    movement.SetMovementProcessor(root.Add<AirMovement>());
    // A dying dragon flies on, to the death point or its way's end.
    root.Get<MovementSynchronizer>()->DestroyNow();
    movement.normalSpeed = flyer.speed;
    movement.lowSpeed = flyer.speed * 0.6f;
    movement.highSpeed = flyer.speed * 1.3f;
    // Quick enough to take the bends of its way without circling a point.
    movement.rotationSpeed = 3;
    // The shared parts have to be complete here, since AddDragonBody looks up the
    // BodyDissapearController on the root.
    AddLifeCycle(root);

    AddDragonBody(root, figure, rig, kind, model, setter);
    AddDragonVoice(root, figure, rig, kind);
    AddDragonFight(root);
    // A child of the chest bone, so that the flame, the homing point and the dark mark follow the
    // body as it moves.
    AddSpellTargets(root, rig[FlyerBone::Chest].AddChild("Heart"), 2.5f * flyer.rules.look.size);

    const AnyPart part{root};
    setter.animatorController = part;
    setter.animatorStateController = part;
    setter.dragonAttackController = part;
}

} // namespace

std::vector<DragonKind> LoadDragonKinds() {
    std::vector<DragonKind> kinds;
    for (const auto& [name, row] : Data::Load("enemies/dragons.json").Fields()) {
        DragonKind kind{.flyer = ReadFlyerKind(name, row, 4), .isUndead = row["look"]["undead"].Bool()};
        // Set here for each row, not read from the file, and before the kind goes into a template,
        // whose model is built from this look.
        kind.flyer.look.isDragon = true;
        kinds.push_back(kind);
    }
    return kinds;
}

Template DragonTemplate(const DragonKind& kind) {
    // The model is built with the first dragon and kept in the closure, so later ones reuse it;
    // the lambda has to be mutable for that. A copy of the closure made before the first dragon
    // builds a model of its own.
    return {ToText(kind.flyer.rules.type), [kind, model = std::optional<FlyerModel>()](SceneObject& root) mutable {
                if (!model) {
                    model.emplace(kind.flyer.look);
                }
                BuildDragon(root, kind, *model);
            }};
}

} // namespace Halvesk
