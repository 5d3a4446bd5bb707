/*
 * Builds the troop's cart as one networked root with seven dwarfs below it: a leader on the middle
 * route, who pulls the mine cart, and three dwarfs on either side. The root's shared controllers
 * are made first and handed to each dwarf, then each dwarf gets its pair of formation states, and
 * at the end the root's controllers receive the finished lists of dwarfs. One health stands for
 * the whole troop. The leader has to come before the side dwarfs, because their shield spots and
 * distances, like the cart's volumes, hang on him.
 */
#include "archery/hits/HealthStateController.h"
#include "content/models/escort/CartModels.h"
#include "content/models/escort/DwarfModel.h"
#include "content/sounds/escort/EscortSounds.h"
#include "content/templates/escort/CartTemplates.h"
#include "coop/escort/carriage/StayOnTerrainControllers.h"
#include "coop/escort/carriage/WheelRotators.h"
#include "coop/escort/dwarfs/CartWithDwarfsBehaviourController.h"
#include "coop/escort/dwarfs/DwarfAnimatorController.h"
#include "coop/escort/dwarfs/DwarfController.h"
#include "coop/escort/dwarfs/DwarfFormationTransitionStates.h"
#include "coop/escort/dwarfs/DwarfOffsetSetter.h"
#include "coop/escort/dwarfs/DwarfsAttackTargetController.h"
#include "coop/escort/dwarfs/DwarfsColumnSpeedChanger.h"
#include "coop/escort/dwarfs/DwarfsFormationController.h"
#include "coop/escort/dwarfs/DwarfsSoundController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/SplineMovement.h"
#include "enemies/routes/IRouteFinder.h"
#include "enemies/routes/RouteController.h"
#include "environment/sound/AudioSourceController.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

/// The gait's pace on the ground at the animator's speed 1, for a dwarf of its size.
constexpr float DwarfRunSpeed = 2.5f;

// The root and those of its parts that each dwarf is wired to. It holds references and owns
// nothing, so it serves just while the troop is being built.
struct Troop {
    SceneObject& root;
    DwarfsFormationController& formation;
    DwarfsSoundController& sounds;
    HealthStateController& health;
};

// What the later wiring needs of a finished dwarf: the transition states are given its controller,
// formation and animation, and the root's lists its object and controller.
struct Dwarf {
    SceneObject& object;
    DwarfController& controller;
    DwarfFormationController& formation;
    DwarfAnimatorController& animation;
};

// Makes a dwarf with the parts that the leader and the side dwarfs share. Its two formation states
// are not set on return, so AddMiddleTransitions or AddSideTransitions has to follow. `order`
// counts from 1 at the front of a column, and `look` picks the figure.
Dwarf AddDwarf(const Troop& troop, ColumnTag column, int order, int look, const Vector3& place) {
    SceneObject& object = troop.root.AddChild("Dwarf", place);
    object.Add<NetworkView>();
    auto& tag = object.Add<FormationColumnTag>();
    tag.columnTag = column;
    tag.orderInCollumn = order;

    // A route and a finder for this dwarf alone, since the three columns follow separate routes.
    auto& route = object.Add<RouteController>();
    route.routeFinder = object.Add<SimpleRouteFinder>();
    auto& movement = object.Add<EnemyMovementController>();
    movement.routeController = route;
    movement.movementProcessor = object.Add<SplineSimpleMovementProcessor>();
    // The gait fits the ground at the normal speed; the other two lie 40 percent below and above
    // it, which gives 1.5, 2.5 and 3.5.
    movement.lowSpeed = DwarfRunSpeed * 0.6f;
    movement.normalSpeed = DwarfRunSpeed;
    movement.highSpeed = DwarfRunSpeed * 1.4f;
    movement.rotationSpeed = 180;
    auto& lateJoin = object.Add<OnJoinPositionSynchronizer>();
    lateJoin.routeController = route;
    lateJoin.enemyMovementController = movement;

    // The route moves the dwarf's object, while the offset setter below is given Drift. An offset
    // thus shifts the model without moving the object that follows the route.
    SceneObject& drift = object.AddChild("Drift");
    SceneObject& model = drift.AddChild("Model");
    const DwarfFigure figure = AddDwarfFigure(model, look);
    figure.figure->Add<DwarfAnimSoundCaller>().dwarfsSoundController = troop.sounds;

    auto& references = object.Add<DwarfReferencesSetter>();
    auto& weapons = object.Add<RandomDwarfWeaponController>();
    weapons.dwarfWeapons = figure.weapons;
    auto& animation = object.Add<DwarfAnimatorController>();
    animation.animator = figure.animator;
    // The troop's one health, so the animations of all seven dwarfs answer to the same state.
    animation.healthstateController = troop.health;
    animation.enemyMovementController = movement;

    auto& controller = object.Add<DwarfController>();
    controller.dwarfMovementController = movement;
    controller.dwarfAnimatorController = animation;
    controller.randomDwarfWeaponController = weapons;
    controller.routeController = route;
    controller.formationColumnTag = tag;
    controller.referenceSetter = references;
    // Taken from the movement so that both use the same processor, which must have been set there
    // before.
    controller.movementProcessor = movement.movementProcessor;
    controller.dwarfsFormationController = troop.formation;
    controller.SetReferences(model);

    references.randomDwarfWeaponController = weapons;
    references.dwarfAnimatorController = animation;
    references.dwarfController = controller;
    references.dwarfReferencesPC = {
        .dwarfWeapons = figure.weapons, .animator = figure.animator, .modelTransform = model};
    // Both tiers show the same figure. This is a copy, so the PC set must be filled first.
    references.dwarfReferencesMobile = references.dwarfReferencesPC;

    auto& offsets = object.Add<DwarfOffsetSetter>();
    offsets.offsetTransform = drift;
    offsets.dwarfsFormationController = troop.formation;

    auto& formation = object.Add<DwarfFormationController>();
    formation.rotationSpeed = 220;
    formation.movementSpeed = 2.2f;
    formation.dwarfAnimatorController = animation;
    formation.dwarfMovementController = movement;
    return {object, controller, formation, animation};
}

// Gives the leader his two formation states and hangs them on his formation controller. He is the
// one the shield line forms around, so unlike a side dwarf he needs no shield spot.
void AddMiddleTransitions(const Dwarf& dwarf) {
    auto& defensive = dwarf.object.Add<MiddleDwarfDefensiveFormationTransitionState>();
    defensive.dwarfController = dwarf.controller;
    defensive.dwarfAnimatorController = dwarf.animation;
    defensive.dwarfInFormationController = dwarf.formation;
    auto& running = dwarf.object.Add<MiddleDwarfRunningFormationTransitionState>();
    running.dwarfAnimatorController = dwarf.animation;
    running.dwarfInFormationController = dwarf.formation;
    dwarf.formation.defensiveDwarfFormationState = defensive;
    dwarf.formation.runningDwarfFormationState = running;
}

// Gives a side dwarf its two formation states. `spot` holds the place and the facing it takes in
// the shield line, and it must live as long as the dwarf, since the state keeps hold of it.
void AddSideTransitions(const Dwarf& dwarf, SceneObject& spot) {
    auto& defensive = dwarf.object.Add<SideDwarfDefensiveFormationTransitionState>();
    defensive.dwarfController = dwarf.controller;
    defensive.dwarfAnimatorController = dwarf.animation;
    defensive.defensiveSpot = spot;
    defensive.dwarfInFormationController = dwarf.formation;
    auto& running = dwarf.object.Add<SideDwarfRunningFormationTransitionState>();
    running.dwarfAnimatorController = dwarf.animation;
    running.dwarfInFormationController = dwarf.formation;
    // The running state also needs the dwarf's own route, which AddDwarf has already put on the
    // controller.
    running.routeController = dwarf.controller.routeController;
    dwarf.formation.defensiveDwarfFormationState = defensive;
    dwarf.formation.runningDwarfFormationState = running;
}

/// Pulled on a short rope behind the middle dwarf, on four wheels that turn with the ground they cover.
void AddMineCart(SceneObject& leader) {
    // One spacing and 0.6 more, so 3 units behind the leader. As his child the cart goes wherever
    // he goes.
    SceneObject& cart = leader.AddChild("MineCart", {0, 0, -TroopDwarfSpacing - 0.6f});
    auto& footing = cart.Add<FourSupportPointsVerticalObjectStayOnTerrainController>();
    footing.maxRotationSpeed = 30;
    // Four supports at the corners and one centre between each left and right pair, all at the
    // cart's ground level. They are children of the cart and so tilt with it; left is negative x
    // and back is negative z.
    footing.backOnTerrainLeft = cart.AddChild("BackLeftSupport", {-MineCartTrack, 0, -MineCartWheelBase});
    footing.backOnTerrainRight = cart.AddChild("BackRightSupport", {MineCartTrack, 0, -MineCartWheelBase});
    footing.frontOnTerrainLeft = cart.AddChild("FrontLeftSupport", {-MineCartTrack, 0, MineCartWheelBase});
    footing.frontOnTerrainRight = cart.AddChild("FrontRightSupport", {MineCartTrack, 0, MineCartWheelBase});
    footing.backCenter = cart.AddChild("BackCenter", {0, 0, -MineCartWheelBase});
    footing.frontCenter = cart.AddChild("FrontCenter", {0, 0, MineCartWheelBase});
    SceneObject& frame = cart.AddChild("Frame");
    AddModel(frame, "Tub", MineCartMesh());
    // The wheels stand 0.12 further out than the supports, two to a side.
    for (const float x : {-MineCartTrack - 0.12f, MineCartTrack + 0.12f}) {
        for (const float z : {-MineCartWheelBase, MineCartWheelBase}) {
            // Raised by its own radius, a wheel just reaches down to y 0, where its touch point
            // lies.
            const Vector3 hub{x, MineWheelRadius, z};
            SceneObject& wheel = AddModel(frame, "Wheel", SpokedWheelMesh(MineWheelRadius), hub).Object();
            auto& rotator = wheel.Add<WheelRotator>();
            rotator.wheelTransform = wheel;
            // The helper and the touch point hang on the frame and not on the wheel: they ride
            // along with the cart but do not spin with the wheel.
            rotator.wheelHelper = frame.AddChild("WheelHelper", hub);
            rotator.wheelGroundTouchPoint = frame.AddChild("TouchPoint", {x, 0, z});
            rotator.localWheelRotationAxis = Axis::Right;
        }
    }
}

// Puts the whole troop together. The order matters: the shared controllers, the leader, the side
// dwarfs, the cart's rules, and last the attack target, which takes its health from the cart that
// the rules return.
void BuildTroop(SceneObject& root) {
    auto& view = root.Add<NetworkView>();
    root.Add<PhotonPrefabPoolElement>();

    auto& health = root.Add<HealthStateController>();
    health.SetHealth(1200);
    SceneObject& voiceOfSteps = root.AddChild("Steps");
    auto& stepSource = voiceOfSteps.Add<AudioSource>(nullptr, 0.12f);
    stepSource.minDistance = 10;
    auto& sounds = root.Add<DwarfsSoundController>();
    sounds.audioSourceController = voiceOfSteps.Add<AudioSourceController>();
    sounds.audioSourceController->audioSource = stepSource;
    const DwarfTroopSounds& noises = DwarfSounds();
    sounds.walkSounds = noises.walk;
    sounds.shieldImpactSounds = noises.shieldImpact;
    sounds.armorWalkSounds = noises.armorWalk;

    auto& formation = root.Add<DwarfsFormationController>();
    formation.dwarfsInColumnCount = TroopDwarfsInColumn;
    formation.distanceInColumn = TroopDwarfSpacing;
    formation.maxGoingToFormationDelay = 0.7f;
    auto& speeds = root.Add<DwarfsColumnSpeedChanger>();
    speeds.speedFactorOvertime = 0.35f;
    speeds.maxDistanceFormCeneterOffset = 0.6f;
    formation.dwarfsColumnSpeedChanger = speeds;
    auto& behaviour = root.Add<CartWithDwarfsBehaviourController>();
    behaviour.dwarfsColumnSpeedChanger = speeds;
    behaviour.dwarfsFormationController = formation;
    // The speed changer and the behaviour refer to each other, so this link can be closed only
    // once both exist.
    speeds.cartWithDwarfsBehaviourController = behaviour;

    const Troop troop{root, formation, sounds, health};
    // How far ahead of the root the front dwarfs stand: 2.4 * 2 = 4.8, which puts the last dwarf
    // of a side level with the root at z 0.
    const float front = TroopDwarfSpacing * (TroopDwarfsInColumn - 1);
    const Dwarf leader = AddDwarf(troop, ColumnTag::MiddleColumn, 1, 0, {0, 0, front});
    AddMiddleTransitions(leader);
    // Kinematic, so that his route moves him and forces do not.
    leader.object.Add<RigidBody>(RigidBody::Kinematic);
    AddMineCart(leader.object);
    formation.middleDwarfInFormation = leader.formation;
    behaviour.frontDwarfRouteController = leader.controller.routeController;

    // Both lists run in the same order, the leader, the left column from front to back, then the
    // right, so an index means the same dwarf in either.
    std::vector<Ref<DwarfController>> all{leader.controller};
    std::vector<Ref<SceneObject>> objects{leader.object};
    // The leader has look 0, the left column takes 1 to 3 and the right 4 to 6, so no number is
    // used twice.
    int look = 1;
    for (const auto& [column, side] : {std::pair{ColumnTag::LeftColumn, -1.0f}, {ColumnTag::RightColumn, 1.0f}}) {
        // Starts again at the leader for each side. The front dwarf of a column is thus tied to
        // him, and each later one to the dwarf just ahead of it in the same column.
        Ref<SceneObject> ahead = leader.object;
        for (int order = 1; order <= TroopDwarfsInColumn; ++order) {
            // Gives 4.8, 2.4 and 0, so the front dwarf of either side starts level with the
            // leader.
            const float z = front - TroopDwarfSpacing * static_cast<float>(order - 1);
            const Dwarf dwarf = AddDwarf(troop, column, order, look++, {side * TroopColumnSpacing, 0, z});
            // The shield line: the front and back dwarfs of a side face out at an angle, the middle one square.
            const float along = TroopDwarfSpacing * static_cast<float>(order - 1);
            // The sign of the side mirrors the line: -45, -90 and -135 degrees on the left, 45, 90
            // and 135 on the right.
            const float facing = side * (order == 1 ? 45.0f : order == TroopDwarfsInColumn ? 135.0f : 90.0f);
            // A child of the leader, so the whole line moves and turns with him. It is drawn in
            // from 2.6 units at the side to 1.5, and its places lie at z 0.4, -2.12 and -4.64 from
            // him.
            SceneObject& spot =
                leader.object.AddChild("ShieldSpot", {side * 1.5f, 0, 0.4f - along * 1.05f}, Euler(0, facing, 0));
            AddSideTransitions(dwarf, spot);
            dwarf.object.Get<FormationColumnTag>()->constDistanceTo = ahead;
            ahead = dwarf.object;
            formation.sideDwarfsInFormation.emplace_back(dwarf.formation);
            all.emplace_back(dwarf.controller);
            objects.emplace_back(dwarf.object);
        }
    }
    // Handed over after the loop, when the lists hold all seven dwarfs.
    behaviour.dwarfsGameObjects = objects;
    speeds._dwarfs = all;

    // The middle lies 2.4 behind the leader and the half-axes are 4.8 and 6.2, so the slots'
    // ellipse reaches from 3.8 ahead of him to 8.6 behind. The front length is left at 0, which
    // makes both ends equally long.
    CartController& cart = AddCartRules({.root = root,
                                         .carrier = leader.object,
                                         .behaviour = behaviour,
                                         .route = *leader.controller.routeController,
                                         .voice = DwarfTroopVoice(),
                                         .health = health,
                                         .middle = -TroopDwarfSpacing,
                                         .halfWidth = TroopColumnSpacing + 2.2f,
                                         .halfLength = TroopDwarfSpacing + 3.8f,
                                         .height = 3});

    auto& target = root.Add<DwarfsAttackTargetController>();
    target.targetView = view;
    target.healthStateController = cart.cartHealthState;
    target.dwarfControllers = all;
    target.dwarfsSoundController = sounds;
}

} // namespace

// The static is made on the first call, and later calls return that same template.
Template DwarfTroopCartTemplate() {
    static const Template troop("DwarfTroopCart", BuildTroop);
    return troop;
}

} // namespace Halvesk
