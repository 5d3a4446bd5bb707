/*
 * Assembles a complete walking enemy from its HumanoidKind. BuildHumanoid makes the reference
 * setter and the scaled figure, bundles them into a HumanoidAssembly and passes that, or just the
 * root, through a chain of builders. Each adds components and fetches earlier ones by type, and
 * since that lookup dereferences what it finds, the order of the calls is part of the design.
 * Flags in the kind's look decide on the optional weapons and loads. The builders write shared
 * references into the setter's PC set, which is copied to the mobile set near the end.
 */
#include "content/templates/enemies/HumanoidTemplate.h"
#include "content/templates/enemies/KindTemplate.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/Builds.h"
#include "content/models/enemies/HumanoidModel.h"
#include "content/templates/archery/EnemyTargets.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/KamikazeTemplate.h"
#include "content/templates/enemies/KindTemplate.h"
#include "content/templates/enemies/SorceryTemplate.h"
#include "content/templates/ui/HealthBars.h"
#include "content/windows/WindowKit.h"
#include "coop/attacks/AttackController.h"
#include "coop/attacks/CartAssailant.h"
#include "devtools/debug/DebugLabels.h"
#include "enemies/boats/BoatCrew.h"
#include "enemies/freezing/FrozenEnemyCollisions.h"
#include "enemies/freezing/IceExplosionParticlesController.h"
#include "enemies/freezing/OrcFreezeController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/ground/AnimationsPicker.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcCaptainController.h"
#include "enemies/ground/OrcReferenceSetter.h"
#include "enemies/identity/EnemyFloatingTextOnHitPosition.h"
#include "enemies/identity/EnemyGateDamager.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyType.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/lifecycle/EnemyTimeoutController.h"
#include "enemies/lifecycle/OnDiedParenter.h"
#include "enemies/lifecycle/OnRouteFinishedEnemyDestroyer.h"
#include "enemies/movement/DirectMovement.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/MovementSynchronizer.h"
#include "enemies/routes/DirectionChanger.h"
#include "enemies/routes/IRouteFinder.h"
#include "enemies/routes/RouteController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/TrailRenderer.h"
#include "platform/system/Strings.h"
#include "progression/gold/GoldDropController.h"

namespace Halvesk {

// Looks nothing up in the tree, so it can run first on a bare root. Later builders find its
// health, hit and kill components by type.
void AddIdentity(SceneObject& root, const HumanoidKind& kind) {
    root.Add<NetworkView>();
    root.Add<PhotonPrefabPoolElement>();

    auto& health = root.Add<HealthStateController>();
    health.SetHealth(kind.health);
    // The margin above the head grows with the body: 0.7 at size 1, 1.4 at size 2. The root is not
    // scaled, so the size has to be multiplied in here.
    const float barHeight = (HumanoidBuild::Height + 0.7f) * kind.look.size;
    if (kind.isChampion) {
        AddBossHealthBar(root, health, barHeight);
    } else {
        AddHealthBar(root, health, barHeight);
    }

    auto& info = root.Add<EnemyInfo>();
    // The type is Orc whatever the kind, skeletons included; isBoss is what sets a champion apart.
    info.enemyType = ToText(EnemyType::Orc);
    info.isBoss = kind.isChampion;

    auto& damager = root.Add<EnemyGateDamager>();
    damager.damage = kind.gateDamage;
    damager.healthStateController = health;

    // Texts appear a fixed way above their anchor, which suits a figure of size 1.
    root.Add<EnemyFloatingTextOnHitPosition>().floatingTextOnHitTransform =
        root.AddChild("TextAnchor", Axis::Up * (HumanoidBuild::Height * (kind.look.size - 1)));

    auto& hits = root.Add<EnemyGetHitController>();
    hits.healthStateController = health;
    hits.enemyInfo = info;
    auto& kills = root.Add<EnemyGetKilledController>();
    kills.enemyInfo = info;

    auto& gold = root.Add<GoldDropController>();
    gold.enemyGetKilledController = kills;
    gold.minGold = kind.minGold;
    gold.maxGold = kind.maxGold;
    gold.goldDropChance = kind.goldChance;
}

// Needs AddIdentity to have run, because the synchronizer below looks up the health component.
void AddWalking(SceneObject& root, const HumanoidKind& kind, Ref<IMovementProcessor> processor) {
    const HumanoidAssembly::AnyPart part{root};
    auto& route = root.Add<RouteController>();
    route.routeFinder = root.Add<SimpleRouteFinder>();

    auto& movement = root.Add<EnemyMovementController>();
    movement.routeController = route;
    // A creature that moves in its own way passes its processor in, and then no GroundMovement is
    // added beside it.
    if (processor) {
        movement.movementProcessor = processor;
    } else {
        movement.movementProcessor = root.Add<GroundMovement>();
    }
    // Speeds are taken from the gaits instead of being stated apart, so a changed gait changes the
    // pace with it. The high speed follows the normal one: 5 would give 6.5.
    movement.lowSpeed = kind.SpeedOf(MarchingGait);
    movement.normalSpeed = kind.SpeedOf(GaitOf(kind.tread));
    movement.highSpeed = movement.normalSpeed * 1.3f;
    movement.rotationSpeed = 6;

    auto& stopper = root.Add<MovementSynchronizer>();
    stopper.healthStateController = part;
    stopper.enemyMovementController = movement;

    auto& lateJoin = root.Add<OnJoinPositionSynchronizer>();
    lateJoin.routeController = route;
    lateJoin.enemyMovementController = movement;
}

namespace {

// Connects animation and attack in both directions. Movement is looked up, so AddWalking comes
// first.
void AddActing(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    auto& animation = root.Add<GroundEnemyAnimatorController>();

    auto& striker = root.Add<OrcAnimationAttackPlayer>();
    striker.animatorController = animation;
    striker.orcRoarSoundPrefab = OrcRoarTemplate();

    auto& attack = root.Add<AttackController>();
    // One point of gate damage makes ten points of attack damage, so a kind with a gateDamage of 3
    // strikes for 30.
    attack.damage = 10 * static_cast<float>(humanoid.kind.gateDamage);
    attack.animatorController = animation;
    attack.enemyMovementController = humanoid.Part();
    // This is the default way to strike. AddBarrelCarrying overwrites it for a barrel carrier, so
    // it must run after this.
    attack.attackPlayerObject = striker;
    animation.attackController = attack;

    // The wrapper and the picker go on the figure, beside the animator whose cues they serve, and
    // not on the root.
    humanoid.figure.Add<AnimEventAttackWraper>().attackController = attack;
    auto& picker = humanoid.figure.Add<AnimationsPicker>();
    picker.animatorController = animation;
    picker.attackController = attack;
}

/// On an escort, one on foot goes for the cart; bowmen keep their distance.
void AddCartAssault(const HumanoidAssembly& humanoid) {
    // Looks up the timeout controller and the route-end destroyer, both of which AddLifeCycle
    // adds, so it cannot run before that.
    auto& assailant = humanoid.root.Add<CartAssailant>();
    assailant.enemyMovementController = humanoid.Part();
    assailant.routeController = humanoid.Part();
    assailant.attackController = humanoid.Part();
    assailant.onRouteFinishedEnemyDestroyer = humanoid.Part();
    assailant.timeoutController = humanoid.Part();
    assailant.healthStateController = humanoid.Part();
}

/// A champion can command a crew, and throws the switches of the forks that he passes.
void AddCommand(const HumanoidAssembly& humanoid) {
    auto& captain = humanoid.root.Add<OrcCaptainController>();
    captain.movementController = humanoid.Part();
    captain.orcAnimator = humanoid.Part();
    captain.enemyGetKilledController = humanoid.Part();
    captain.healthStateController = humanoid.Part();

    // The herald is a small trigger of its own on the controller layer, apart from the colliders
    // of the body. As a child of the root it moves along with the champion.
    SceneObject& herald = humanoid.root.AddChild("Herald");
    herald.SetLayer(LayerType::controller);
    herald.Add<Collider>(SphereShape{1}).SetTrigger();
    herald.Add<DirectionChangeController>();
}

} // namespace

// Relies on health and the pool element from AddIdentity and on the route controller from
// AddWalking.
void AddLifeCycle(SceneObject& root) {
    const HumanoidAssembly::AnyPart part{root};
    auto& fade = root.Add<BodyDissapearController>();
    // Added switched off, so that a newly built enemy is not already fading away.
    fade.SetEnabled(false);

    auto& cleanUp = root.Add<EnemyEnableController>();
    cleanUp.bodyDissapearController = fade;
    cleanUp.healthStateController = part;

    // The slow ones, and those who stop to fight, get the time to reach the gate.
    root.Add<EnemyTimeoutController>().additionalTimeToDestroy = 40;
    root.Add<OnRouteFinishedEnemyDestroyer>().routeController = part;

    auto& parenter = root.Add<OnDiedParenter>();
    parenter.healthStateController = part;
    parenter.photonPrefabPoolElement = part;
}

namespace {

/// A development build draws the way that each enemy walks, in the colour of its branch where the map colours its
/// routes, and names it over its head.
void AddDevelopmentMarks(SceneObject& root, const HumanoidKind& kind) {
    auto& trail = root.AddChild("DebugTrail", Axis::Up * 0.4f).Add<TrailRenderer>();
    // With no end to its lifetime, the trail keeps the whole way on show instead of just the last
    // stretch. Its gradient starts out clear, so nothing is seen until a colour is set.
    trail.lifetime = Infinity;
    trail.spacing = 1;
    trail.startWidth = trail.endWidth = 1.2f;
    trail.glow = 0.4f;
    trail.gradient = Gradient(Colors::Clear);
    auto& trailController = root.Add<DebugOrcTrailController>();
    trailController.trailRenderer = trail;
    trailController.routeController = root.Get<RouteController>();

    // The margin of 1.3 against 0.7 for the health bar keeps the name above the bar: 0.6 higher at
    // size 1, 0.9 higher at size 1.5.
    SceneObject& label =
        root.AddChild("OrcNamer", Axis::Up * ((HumanoidBuild::Height + 1.3f) * kind.look.size), Euler(0, 180, 0));
    label.Add<OrcNamer>().nameObject = root;
    const Area canvas = AddCanvas(label, "Canvas", {700, 90});
    AddLabel(canvas, {}, {.size = 60, .color = Kit::Cream, .isOutlined = true});
}

/// `setter` comes first in the tree, so the references are there before any other part needs them.
void ConnectReferences(const HumanoidAssembly& humanoid, OrcReferenceSetter& setter) {
    // The setter was added first but is filled last, since these lookups need the freezing,
    // animation and life cycle components in place.
    setter.slowingController = humanoid.Part();
    setter.orcFreezeController = humanoid.Part();
    setter.bodyDissapearController = humanoid.Part();
    setter.iceExplosionParticlesController = humanoid.Part();
    setter.orcAnimatorController = humanoid.Part();
    setter.frozenEnemyBreakOnCollisionController = humanoid.Part();
    setter.enemyAnimatorStateController = humanoid.Part();
    // Its blob shadow stands in for the sun's on every tier: with both, one figure had two shadows.
    setter.orcReferencesPC.CastsShadows = false;
    // By now the builders have written into the PC set through humanoid.references. Whatever is
    // written there after this copy stays out of the mobile set.
    setter.orcReferencesMobile = setter.orcReferencesPC;
}

// Keep the order of the calls when adding a step, and place a new builder after the ones whose
// components it asks for.
void BuildHumanoid(SceneObject& root, const HumanoidKind& kind, const HumanoidModel& model) {
    auto& setter = root.Add<OrcReferenceSetter>();
    SceneObject& figure = root.AddChild("Figure");
    // Only the figure is scaled. What hangs on the root multiplies by the size itself, as the bars
    // and the shadow do, while offsets on bones stay as for size 1.
    figure.SetLocalScale(kind.look.size);
    // The last member refers to the setter's own PC set, so builders that write to
    // humanoid.references fill the setter directly.
    const HumanoidAssembly humanoid{kind, model, root, figure, {figure, kind.look.girth}, setter.orcReferencesPC};

    AddIdentity(root, kind);
    AddWalking(root, kind);
    AddActing(humanoid);
    AddLifeCycle(root);
    AddBlobShadow(root, 0.95f * kind.look.size);
    // Any of them may come ashore from a boat, which counts it as it steps off or dies.
    root.Add<OrcOnBoatTracker>().healthStateController = root.Get<HealthStateController>();
    // A barrel carrier needs the CartAssailant added here, because AddBarrelCarrying looks it up.
    // A look with a barrel must therefore not have a bow as its weapon.
    if (kind.look.weapon != HumanoidLook::Weapon::Bow) {
        AddCartAssault(humanoid);
    }
    AddHumanoidBody(humanoid);
    AddHumanoidVoice(humanoid);
    // AddPlateClank takes the Animator straight from the figure, so the figure must have one by
    // this point.
    AddHeavyTread(humanoid);
    AddHumanoidFootfalls(humanoid);
    AddHumanoidFreezing(humanoid);
    AddHumanoidHitHandlers(humanoid);
    AddSpellTargets(root, humanoid.rig[Bone::Chest].AddChild("Heart", {0, 0.6f, 0}), 1.5f * kind.look.size);
    if (kind.isChampion) {
        AddCommand(humanoid);
    }
    // Weapons and loads come after the freezing, since the axe and the barrel look up its
    // components.
    if (kind.look.hasThrowingAxe) {
        AddAxeThrowing(humanoid);
    }
    if (kind.look.hasHandBall) {
        AddBallThrowing(humanoid);
    }
    if (kind.look.hasBarrel) {
        AddBarrelCarrying(humanoid);
    }
    if (kind.look.weapon == HumanoidLook::Weapon::Bow) {
        AddBowShooting(humanoid);
    }
    // Must follow the optional parts too, as they still add to the references that are copied
    // here.
    ConnectReferences(humanoid, setter);
    // The marks need the route controller, and a release build carries neither the trail nor the
    // name.
    if (!BuildSettings().IsReleaseBuild) {
        AddDevelopmentMarks(root, kind);
    }
}

} // namespace

Template HumanoidTemplate(const HumanoidKind& kind) {
    return KindTemplate<HumanoidModel>(kind.type, kind, kind.look, &BuildHumanoid);
}

} // namespace Halvesk
