/*
 * Reads the boats' kinds from data and builds a boat from one of them. Loading turns each row into
 * a BoatKind with its crew's waves, and a mirrored boat borrows the row of its twin. Building
 * starts with the model and the shared identity, then adds sailing, colliders, effects, the crew's
 * spawner and the captain, and after them the BoatController that ties them together. Parts are
 * wired by reference as they are made, so a part has to exist before another is given it. The
 * boat's hit and kill rules are joined to the general controllers at the end.
 */
#include "content/templates/enemies/BoatTemplate.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/enemies/motion/BoatClips.h"
#include "content/sounds/enemies/BoatSounds.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "content/templates/ui/HealthBars.h"
#include "coop/waves/SiegeRules.h"
#include "enemies/boats/BoatController.h"
#include "enemies/boats/BoatCrew.h"
#include "enemies/boats/BoatHits.h"
#include "enemies/boats/BoatMovement.h"
#include "enemies/boats/BoatSoundManager.h"
#include "enemies/boats/BoatsCollisionPoint.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/OnDiedParenter.h"
#include "enemies/lifecycle/OnRouteFinishedEnemyDestroyer.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/spawning/IDifficultyCalculator.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "environment/effects/ParticlesFader.h"
#include "foundation/layers/LayerType.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/storage/Data.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Strings.h"
#include "ui/health/HealthBarGenericController.h"

namespace Halvesk {
namespace {

using namespace BoatBuild;

// Loads every kind and throws the result away: only the failures raised while reading matter here.
const DataCheck boatsAreChecked([] { static_cast<void>(LoadBoatKinds()); });

// The waves come back in a shared pointer that copies of a BoatKind and its boats' spawners all
// hold, so a change to them at run time would reach every boat of that kind.
std::shared_ptr<WavesDataContainer> ReadCrew(const Data& crew) {
    auto waves = std::make_shared<WavesDataContainer>();
    for (const Data& row : crew["waves"].Items()) {
        // Read first, because it is also the lower bound of maxDelay: with a minDelay of 2, a
        // maxDelay of 1.5 is out of range and 2 gives a fixed delay.
        const float minDelay = row["minDelay"].Float(0);
        EnemyWaveData wave{.enemiesAmount = row["enemiesAmount"].Int(1, 40),
                           .minDelayBetweenSpawns = minDelay,
                           .maxDelayBetweenSpawns = row["maxDelay"].Float(minDelay),
                           .enemyType = EnemyType::Orc};
        for (const auto& [name, weight] : row["enemyTypes"].Fields()) {
            const std::optional<EnemyPoolType> type = ParseEnum<EnemyPoolType>(name);
            if (!type) {
                // Reports the weight under the unknown name, so the failure points at the field
                // itself. Fail must not return, since the type is dereferenced next.
                weight.Fail("the name of an enemy on foot");
            }
            wave.enemyTypes.push_back({*type, weight.Int(1, 1000)});
        }
        if (wave.enemyTypes.empty()) {
            row["enemyTypes"].Fail("at least one enemy");
        }
        waves->enemyWaveData.push_back(std::move(wave));
    }
    if (waves->enemyWaveData.empty()) {
        crew["waves"].Fail("at least one wave");
    }
    return waves;
}

// The type is that of the boat's own name, while the row may belong to the boat it mirrors. Twins
// therefore share looks, rules and crew numbers, and differ in type and side.
BoatKind ReadBoat(EnemyPoolType type, const Data& row, bool isMirrored) {
    const Data look = row["look"];
    const Data rules = row["rules"];
    const int minGold = rules["minGold"].Int(0);
    const std::optional<EnemyPoolType> captain = ParseEnum<EnemyPoolType>(rules["captain"].String());
    if (!captain) {
        rules["captain"].Fail("the name of a champion on foot");
    }
    BoatKind kind{.look = {.kind = rules["boat"].Enum<BoatType>(),
                           .hull = look["hull"].Rgb(),
                           .trim = look["trim"].Rgb(),
                           .sail = look["sail"].Rgb(),
                           .size = look["size"].Float(0.5f, 2),
                           .isMirrored = isMirrored},
                  .steering = rules["steering"].Enum<BoatSteering>(),
                  .speed = rules["speed"].Float(1.5f, 12),
                  .unitHealth = rules["unitHealth"].Float(1),
                  .fireDamage = rules["fireDamage"].Float(0, 10),
                  .iceDamage = rules["iceDamage"].Float(0, 10),
                  .normalDamage = rules["normalDamage"].Float(0, 10),
                  .captain = *captain,
                  .crew = ReadCrew(row["crew"])};
    // Set once the look has been read, since the shared rules repeat its size. Gate damage is
    // fixed at 0 rather than read, and minGold bounds maxGold from below, so the two cannot be the
    // wrong way round.
    kind.rules = {.type = type,
                  .look = {.size = kind.look.size},
                  .health = rules["baseHealth"].Float(1),
                  .gateDamage = 0,
                  .minGold = minGold,
                  .maxGold = rules["maxGold"].Int(minGold),
                  .goldChance = rules["goldChance"].Int(0, 100)};
    return kind;
}

/// What the parts of one boat share while it is put together.
struct Boat {
    // These are references to the kind and to the objects under construction, so a Boat is for use
    // during the build and must not be kept.
    const BoatKind& kind;
    SceneObject& root;
    SceneObject& figure;
    BoatFigure model;

    // Stands for a component of the root, chosen by the type of the field that it is assigned to.
    HumanoidAssembly::AnyPart Part() const { return {root}; }
    // Signs the x offsets of the crew's counter, the landing anchors and the captain's stand, so
    // that one build serves both twins.
    float Side() const { return kind.look.Side(); }
};

// The route controller goes on first, as the movement, the late-join synchroniser and the route's
// finisher all hold it. The finder is still without its BoatController here; BuildBoat fills that
// in once there is one.
void AddSailing(const Boat& boat) {
    SceneObject& root = boat.root;
    auto& route = root.Add<RouteController>();
    auto& finder = root.Add<BoatRouteFinder>();
    route.routeFinder = finder;

    auto& movement = root.Add<EnemyMovementController>();
    movement.routeController = route;
    if (boat.kind.steering == BoatSteering::RouteParts) {
        movement.movementProcessor = root.Add<BezierMovementProcessor>();
    } else {
        movement.movementProcessor = root.Add<BoatMovement>();
    }
    // Over a hundredth of a unit in every frame even at 120 frames a second, or the curve would not be followed.
    movement.normalSpeed = boat.kind.speed;
    movement.lowSpeed = boat.kind.speed * 0.7f;
    movement.highSpeed = boat.kind.speed * 1.3f;
    movement.rotationSpeed = 3;
    movement.speedTransitionTime = 2;

    auto& lateJoin = root.Add<OnJoinPositionSynchronizer>();
    lateJoin.routeController = route;
    lateJoin.enemyMovementController = movement;
    root.Add<OnRouteFinishedEnemyDestroyer>().routeController = route;
}

/// What arrows and spells strike, over the hull above the water: solid, since an arrow stops only on contact.
void AddHullColliders(const Boat& boat) {
    // The root itself is not scaled, only the figure is, so shapes and offsets on the root are
    // multiplied by the size here.
    const float size = boat.kind.look.size;
    SceneObject& root = boat.root;
    root.SetLayer(LayerType::bodyPart);
    root.Add<RigidBody>(RigidBody::Kinematic);
    root.Add<Collider>(BoxShape{Vector3{Beam, DeckHeight + 1.6f, HullLength} * size}, Vector3{0, 0.6f, 0} * size);

    // Solid once the boat is dead, so that arrows stick in the burning wreck.
    SceneObject& wreck = root.AddChild("WreckColliders");
    wreck.SetLayer(LayerType::bodyPart);
    // The height and centre put the box from the draught's depth up to the deck: with a deck at 1
    // and a draught of 0.5 it is 1.5 high, centred at 0.25, and so spans -0.5 to 1.
    wreck.Add<Collider>(BoxShape{Vector3{Beam, DeckHeight + Draught, HullLength} * size},
                        Vector3{0, (DeckHeight - Draught) * 0.5f, 0} * size);
    wreck.SetActive(false);
}

BoatSoundManager& AddBoatSounds(const Boat& boat) {
    const BoatVoice& voice = BoatSounds();
    auto& sounds = boat.root.Add<BoatSoundManager>();
    sounds.sailingSound = voice.sailing;
    sounds.burningSound = voice.burning;
    sounds.extinguishingSound = voice.extinguishing;
    sounds.destroySound = voice.destroy;
    // Gives each sound an object of its own on the body, so that it is heard from its place and
    // moves with the boat. Every source starts without a clip, and the manager holds the clips.
    const auto addSource = [&](const char* name, const Vector3& at, float volume, bool loops) {
        auto& source = boat.model.body->AddChild(name, at).Add<AudioSource>(nullptr, volume);
        source.loop = loops;
        source.minDistance = 15;
        source.maxDistance = 180;
        return Ref<AudioSource>(&source);
    };
    sounds.sailingAudioSource = addSource("SailingSound", {0, 0.3f, 3}, 0.35f, true);
    sounds.burningAudioSource = addSource("BurningSound", {0, 3, 0}, 0.6f, true);
    sounds.extinguishingAudioSource = addSource("ExtinguishingSound", {0, 0, 0}, 0.6f, false);
    sounds.destroyAudioSource = addSource("DestroySound", {0, 1, 0}, 0.8f, false);
    sounds.destroyAudioSource->clip = voice.destroy;
    return sounds;
}

// Adds the parts in order of need. AddIdentity and AddSailing come first, because later fields
// take components by type from the root. The BoatController comes after the spawner, the bridge
// and the captain that it holds, and is then handed back to those made before it that need it.
void BuildBoat(SceneObject& root, const BoatKind& kind) {
    SceneObject& figure = root.AddChild("Figure");
    figure.SetLocalScale(kind.look.size);
    const Boat boat{kind, root, figure, AddBoatModel(figure, kind.look)};
    const float size = kind.look.size;
    const float side = boat.Side();

    AddIdentity(root, kind.rules);
    root.Get<EnemyInfo>()->enemyType = ToText(EnemyType::Boat);
    AddSailing(boat);
    AddHullColliders(boat);

    auto& renderers = root.Add<EnemyRenderers>();
    renderers.bodyRenderers = boat.model.renderers;
    auto& fade = root.Add<BodyDissapearController>();
    // Starts switched off. The hull trigger and the BoatController both hold it for the boat's
    // end.
    fade.SetEnabled(false);
    auto& references = root.Add<BoatReferencesSetter>();
    references.bodyDissapearController = fade;
    references.boatReferencesPC = {.EnemyRenderers = renderers, .ShadowCastingMode = true};
    references.boatReferencesMobile = {.EnemyRenderers = renderers, .ShadowCastingMode = false};
    fade.SetReferences(renderers, true);

    auto& animator = figure.Add<Animator>(BoatGraph());
    auto& animation = root.Add<BoatAnimatorController>();
    animation.boatAnimator = animator;

    // The bridge's animator and its controller share the plank's hinge, where the opening clip's end is heard.
    auto& bridgeAnimator = boat.model.bridge->Add<Animator>(BridgeGraph(side));
    auto& bridge = boat.model.bridge->Add<BoatBridgeAnimatorController>();
    // These names must match the triggers of the graph that BridgeGraph makes.
    bridge.openingBridgeTriggerName = "OpenBridge";
    bridge.closingBridgeTriggerName = "CloseBridge";
    bridge.boatBridgeAnimator = bridgeAnimator;

    // Fire along the deck, and the wake at the bow.
    ParticleSettings flames = Particles::Fire(2.2f * size);
    flames.playsWhenEnabled = false;
    ParticleSystem& fire = AddParticles(*boat.model.body, "Fire", flames, Vector3{0, DeckHeight + 0.4f, -1} * size);
    ParticleSettings smoke = Particles::Smoke(3 * size);
    smoke.playsWhenEnabled = false;
    // Smoke and bow fire hang below the main fire, which is the one system the BoatController is
    // given. The fader holds all three by itself, so a new flame has to be added to its list too.
    ParticleSystem& fumes = AddParticles(fire.Object(), "Smoke", smoke, Vector3{0, 2.5f, 0} * size);
    ParticleSettings forward = flames;
    ParticleSystem& bowFire = AddParticles(fire.Object(), "BowFire", forward, Vector3{0, 0.3f, 4} * size);
    auto& fader = root.Add<ParticlesFader>();
    fader.Particles = {fire, fumes, bowFire};
    fader.fadeTime = 2;
    fader.SetEnabled(false);

    ParticleSettings wake = Particles::Puff(Palette::Snow.WithAlpha(0.6f), 1.4f * size);
    wake.playsWhenEnabled = false;
    // Foam left behind as it goes, none while it lies still.
    wake.isLooping = true;
    wake.burst = 0;
    wake.rate = 0;
    wake.ratePerDistance = 2.5f;
    auto& ripple = root.Add<BoatRippleEffectEnabler>();
    ripple.onJoinPositionSynchronizer = boat.Part();
    ripple.rippleEffect = AddParticles(root, "Wake", wake, Vector3{0, 0.05f, HullLength * 0.5f} * size);

    // Sits above the waterline, so that only a hull that has gone under meets the water.
    SceneObject& hull = boat.model.body->AddChild("HullTrigger", Axis::Up * 0.7f);
    hull.SetLayer(LayerType::ignoreRaycast);
    hull.Add<Collider>(BoxShape{Vector3{Beam * 0.8f, 0.4f, HullLength * 0.7f}}).SetTrigger();
    auto& sinking = hull.Add<BoatHullTriggerController>();
    sinking.bodyDissapearController = fade;
    sinking.healthStateController = boat.Part();
    sinking.particlesFader = fader;

    // Around the hull: the harbour's collision points that it leaves behind are free again.
    SceneObject& wash = root.AddChild("CollisionPointTrigger", Axis::Up * (0.5f * size));
    wash.SetLayer(LayerType::controller);
    wash.Add<Collider>(BoxShape{Vector3{Beam, 2, HullLength} * size}).SetTrigger();
    wash.Add<BoatsCollisionPointTrigger>();

    // The crew: a spawner of the boat's own that sends them from the first landing point once the bridge is down.
    SceneObject& crewObject = root.AddChild("Crew");
    auto& crew = crewObject.Add<RandomRouteSpawner>();
    crew.wavesDataContainer = kind.crew;
    // Held by address, so the catalogue has to outlive the boat.
    crew.enemiesData = &EnemyCatalogue();
    crew.enemySpawnDelayCalculator = crewObject.Add<SiegeEnemySpawnDelayCalculator>();
    crew.difficultyCalculator = crewObject.Add<BaseDifficulty>();

    // Where the crew counts as ashore: the foot of the bridge on the quay.
    SceneObject& counterObject = root.AddChild(
        "OrcsLeftCounter", Vector3{side * (Beam * 0.5f + BridgeLength + 0.8f), DeckHeight + 1, -0.6f} * size);
    counterObject.SetLayer(LayerType::ignoreRaycast);
    // At size 1 the box is 1.6 wide and centred 0.8 past the bridge's length, so it begins where
    // the lowered bridge ends and reaches 1.6 beyond.
    counterObject.Add<Collider>(BoxShape{Vector3{1.6f, 3, 3.2f} * size}).SetTrigger();
    auto& counter = counterObject.Add<OrcsLeftCounter>();
    // Whoever has stepped through here no longer sinks with the boat.
    counterObject.Add<TargetParentRemover>();

    // The captain commands from beside the mast, facing the quay.
    SceneObject& captainStand =
        root.AddChild("CaptainPosition", Vector3{side * 0.4f, DeckHeight, -2.2f} * size, Euler(0, side * 90, 0));
    auto& captain = root.Add<OrcCaptainOnBoatController>();
    captain.orcCaptainPrefab = ToText(kind.captain);
    captain.captainPositionOnBoat = captainStand;

    auto& spawner = root.Add<BoatEnemySpawner>();
    spawner.orcsLeftCounter = counter;
    spawner._enemySpawner = crew;
    spawner.healthStateController = boat.Part();
    spawner.boatBridgeAnimatorController = bridge;
    spawner.orcCaptainOnBoatController = captain;

    auto& initializer = root.Add<BoatInitializer>();
    initializer.baseBoatHealth = kind.rules.health;
    initializer.unitHealth = kind.unitHealth;
    initializer._enemySpawner = crew;
    initializer.healthStateController = boat.Part();
    initializer.orcsLeftCounter = counter;

    // The anchors that the harbour's landing points ride on: on deck by the bridge, and on the quay beyond it.
    auto& controller = root.Add<BoatController>();
    controller.boatType = kind.look.kind;
    controller.timeOnFireBeforeSink = 3;
    controller.timeToStartExtinguishingFire = 6;
    controller.timeToSpeedUp = 4;
    controller.bodyDissapearController = fade;
    controller.healthStateController = boat.Part();
    controller.animatorController = animation;
    controller.routeController = boat.Part();
    controller.movementController = boat.Part();
    controller.particle = fire;
    // Both anchors lie at the same z as the counter, one 0.9 inboard of the hull's side and one
    // 2.5 past the bridge's end. The second is beyond the counter's far edge at 1.6, so a straight
    // way between them crosses the counter.
    controller.boatRoutePointsTransform = {
        root.AddChild("DeckAnchor", Vector3{side * (Beam * 0.5f - 0.9f), DeckHeight, -0.6f} * size),
        root.AddChild("QuayAnchor", Vector3{side * (Beam * 0.5f + BridgeLength + 2.5f), DeckHeight, -0.6f} * size)};
    controller.orcsLeftCounter = counter;
    controller.boatEnemySpawner = spawner;
    controller.boatBridgeAnimatorController = bridge;
    controller.orcCaptainOnBoatController = captain;
    controller.boatSoundManager = AddBoatSounds(boat);
    // Found by name, so the name must stay the same as the one given in AddHullColliders.
    controller.disappearCollidersGameObject = root.FindChild("WreckColliders");
    // The captain and the route finder were made before the BoatController, so their way back to
    // it is filled in only now.
    captain.boatController = controller;
    root.Get<BoatRouteFinder>()->boatController = controller;
    root.Add<BoatReturnTimer>().boatController = controller;

    // Above the sail, where it is seen from the shore over the boat's crew.
    auto& healthBar = root.Add<BoatHealthBarShower>();
    healthBar.healthStateController = boat.Part();
    healthBar.healthBar = AddCarriedHealthBar(*boat.model.body, (MastHeight + 1.5f) * size);

    auto& hits = root.Add<BoatHitController>();
    hits.healthStateController = boat.Part();
    hits.enemyGetKilledController = boat.Part();
    hits.boatInitializer = initializer;
    hits.fireDamageMulitlier = kind.fireDamage;
    hits.iceDamageMulitlier = kind.iceDamage;
    hits.normalDamageMulitlier = kind.normalDamage;
    // Without this entry the general hit controller on the root would not know of the boat's own
    // damage factors.
    root.Get<EnemyGetHitController>()->enemyGetHitControllersObjects.emplace_back(hits);

    auto& killed = root.Add<BoatKilledController>();
    killed.boatController = controller;
    killed.enemyMovementController = boat.Part();
    killed.boatEnemySpawner = spawner;
    root.Get<EnemyGetKilledController>()->enemyGetKilledControllersObjects.emplace_back(killed);
}

} // namespace

// Reads the file anew on each call and builds a crew for each kind, so twins have equal waves but
// not the same object.
std::vector<BoatKind> LoadBoatKinds() {
    const Data file = Data::Load("enemies/boats.json");
    std::vector<BoatKind> kinds;
    for (const auto& [name, row] : file.Fields()) {
        const std::optional<EnemyPoolType> type = ParseEnum<EnemyPoolType>(name);
        if (!type) {
            row.Fail("the name of an EnemyPoolType");
        }
        // A mirrored boat is its model's twin with the bridge on the other side.
        const bool isMirrored = row.Has("mirrorOf");
        // A mirrored row needs only mirrorOf; its other values come from the row named there. That
        // is followed for one step, so the named row has to hold its values itself.
        kinds.push_back(ReadBoat(*type, isMirrored ? file[row["mirrorOf"].String()] : row, isMirrored));
    }
    return kinds;
}

Template BoatTemplate(const BoatKind& kind) {
    // The kind is captured by value, so the template does not depend on the list that it came
    // from.
    return {ToText(kind.rules.type), [kind](SceneObject& root) { BuildBoat(root, kind); }};
}

} // namespace Halvesk
