/*
 * Builds the horse-drawn carriage that is escorted along a road. The root object carries the
 * route, the movement, the health and the network view, while the visible parts hang on a rig set
 * back behind it. Body, horse and front axle each keep their own footing on the ground, and the
 * axle is joined to the horse by a hitch. AddCartRules then adds what a cart needs for play. The
 * order matters: the horse comes before the front axle, and some links are closed only at the end,
 * because the two sides need each other.
 */
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/escort/CartModels.h"
#include "content/sounds/escort/EscortSounds.h"
#include "content/templates/escort/CartTemplates.h"
#include "coop/escort/carriage/CarriageCartBehaviourController.h"
#include "coop/escort/carriage/CarriageSoundController.h"
#include "coop/escort/carriage/CartAnimController.h"
#include "coop/escort/carriage/HorseAnimatorController.h"
#include "coop/escort/carriage/StayOnTerrainControllers.h"
#include "coop/escort/carriage/WheelRotators.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/SplineMovement.h"
#include "enemies/routes/IRouteFinder.h"
#include "enemies/routes/RouteController.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

using namespace CarriageBuild;

/// The horse leads on the road, where the walker steers; the carriage follows on its pole.
constexpr float HorseLead = HorseAhead + HorseBuild::HoofBase / 2;

// What the part builders share. It holds references only, so it is of use no longer than the
// objects it names.
struct Carriage {
    SceneObject& root;
    /// The carriage's own origin, below its back axle.
    SceneObject& rig;
    // Tilts with the ground by its own footing. The horse is its sibling under the rig, so the
    // tilt of one does not carry over to the other.
    SceneObject& body;
    CarriageSoundController& sounds;
};

// Gives the sound a source of its own with no clip in it yet; the clips to choose from travel
// beside it in the item.
AudioItem SoundAt(SceneObject& object, const AudioClips& clips, float volume) {
    auto& source = object.Add<AudioSource>(nullptr, volume);
    source.minDistance = 12;
    return {source, clips};
}

CarriageSoundController& AddSounds(SceneObject& root, SceneObject& rig) {
    const CarriageSounds& noises = CarriageNoises();
    auto& sounds = root.Add<CarriageSoundController>();
    // Halfway between the axles, one unit up. The hit sound comes from here as well, through a
    // second source.
    SceneObject& axle = rig.AddChild("Rumble", {0, 1, FrontAxleAhead / 2});
    sounds.carriageMoveSound = SoundAt(axle, {noises.rolling}, 0.3f);
    sounds.carriageMoveSound.audioSource->loop = true;
    // Over the middle of the horse's hooves. Four sources sit on this one object, so that a hoof's
    // beat need not cut off the one before it.
    SceneObject& hooves = rig.AddChild("Hooves", {0, 0.5f, HorseAhead + HorseBuild::HoofBase / 2});
    sounds.leftFrontHoofSound = SoundAt(hooves, noises.leftFrontHoof, 0.22f);
    sounds.rightFrontHoofSound = SoundAt(hooves, noises.rightFrontHoof, 0.22f);
    sounds.leftBackHoofSound = SoundAt(hooves, noises.leftBackHoof, 0.2f);
    sounds.rightBackHoofSound = SoundAt(hooves, noises.rightBackHoof, 0.2f);
    sounds.carriageHitSound = SoundAt(axle, noises.hit, 0.5f);
    return sounds;
}

/// A wheel of the first kind: it turns by what its touch point travels.
void AddRollingWheel(SceneObject& axle, float x, float radius) {
    // The hub is one radius up, so that the rim just meets the axle's ground level at y 0, where
    // the touch point lies.
    const Vector3 hub{x, radius, 0};
    SceneObject& wheel = AddModel(axle, "Wheel", SpokedWheelMesh(radius), hub).Object();
    auto& rotator = wheel.Add<WheelRotator>();
    rotator.wheelTransform = wheel;
    // The helper and the touch point are children of the axle and not of the wheel, or they would
    // go round with it.
    rotator.wheelHelper = axle.AddChild("WheelHelper", hub);
    rotator.wheelGroundTouchPoint = axle.AddChild("TouchPoint", {x, 0, 0});
    rotator.localWheelRotationAxis = Axis::Right;
}

void AddBody(const Carriage& carriage) {
    SceneObject& body = carriage.body;
    auto& footing = body.Add<FourSupportPointsVerticalObjectStayOnTerrainController>();
    footing.maxRotationSpeed = 30;
    // The supports lie under the wheels. BackTrack and FrontTrack run from the middle to one
    // wheel, so a pair of wheels stands twice that far apart.
    footing.backOnTerrainLeft = body.AddChild("BackLeftSupport", {-BackTrack, 0, 0});
    footing.backOnTerrainRight = body.AddChild("BackRightSupport", {BackTrack, 0, 0});
    footing.frontOnTerrainLeft = body.AddChild("FrontLeftSupport", {-FrontTrack, 0, FrontAxleAhead});
    footing.frontOnTerrainRight = body.AddChild("FrontRightSupport", {FrontTrack, 0, FrontAxleAhead});
    footing.backCenter = body.AddChild("BackCenter");
    footing.frontCenter = body.AddChild("FrontCenter", {0, 0, FrontAxleAhead});

    SceneObject& backAxle = AddModel(body, "BackAxle", BackAxleMesh()).Object();
    AddRollingWheel(backAxle, -BackTrack, BackWheelRadius);
    AddRollingWheel(backAxle, BackTrack, BackWheelRadius);

    SceneObject& shell = AddModel(body, "Shell", CarriageShellMesh()).Object();
    auto& animator = shell.Add<Animator>(CarriageGraph());
    // Goes on the root, where BuildCarriage later fetches it to give it the health and the attack
    // target.
    auto& clips = carriage.root.Add<CartAnimController>();
    clips.animator = animator;
}

// The hitch belongs to the horse, so the axle's footing has a point on the horse to join to while
// the axle itself hangs on the body. That is why the horse has to be built first.
void AddFrontAxle(const Carriage& carriage, SceneObject& hitch, EnemyMovementController& movement) {
    SceneObject& axle = AddModel(carriage.body, "FrontAxle", FrontAxleMesh(), {0, 0, FrontAxleAhead}).Object();
    auto& footing = axle.Add<TwoSupportPointsConnectedObjectStayOnTerrainController>();
    footing.maxRotationSpeed = 40;
    footing.leftSupportPoint = axle.AddChild("LeftSupport", {-FrontTrack, 0, 0});
    footing.rightSupportPoint = axle.AddChild("RightSupport", {FrontTrack, 0, 0});
    footing.joint = hitch;

    // Wheels of the second kind: each turns at its own pace, the outer one of a curve faster.
    auto& differential = axle.Add<CarriageDifferentialController>();
    // The hub is again one radius above the axle's ground level. Unlike the spoked wheels, the
    // disc goes on with a quarter turn about the upright axis.
    const auto wheel = [&](float x) -> Ref<SceneObject> {
        return AddModel(axle, "Wheel", DiscWheelMesh(FrontWheelRadius), {x, FrontWheelRadius, 0}, Euler(0, -90, 0))
            .Object();
    };
    differential.leftWheel = wheel(-FrontTrack);
    differential.rightWheel = wheel(FrontTrack);
    differential.rotationSpeedFactor = 14;
    // These wheels have no touch points; their pace comes by way of the movement controller.
    differential.carriageMovementcontroller = movement;
}

// What the rest of the carriage needs from the horse: the animation for the behaviour, the horse
// itself to hang the hitch on, and the muzzle as the horse's transform.
struct HorseParts {
    HorseAnimatorController& animation;
    SceneObject& horse;
    Ref<SceneObject> muzzle;
};

HorseParts AddHorse(const Carriage& carriage, EnemyMovementController& movement) {
    using namespace HorseBuild;
    // The horse's origin lies between its back hooves; the front ones stand HoofBase ahead of it,
    // as the supports below show.
    SceneObject& horse = carriage.rig.AddChild("Horse", {0, 0, HorseAhead});
    auto& footing = horse.Add<FourSupportPointsVerticalObjectStayOnTerrainController>();
    footing.maxRotationSpeed = 30;
    footing.backOnTerrainLeft = horse.AddChild("BackLeftSupport", {-HoofWidth, 0, 0});
    footing.backOnTerrainRight = horse.AddChild("BackRightSupport", {HoofWidth, 0, 0});
    footing.frontOnTerrainLeft = horse.AddChild("FrontLeftSupport", {-HoofWidth, 0, HoofBase});
    footing.frontOnTerrainRight = horse.AddChild("FrontRightSupport", {HoofWidth, 0, HoofBase});
    footing.backCenter = horse.AddChild("BackCenter");
    footing.frontCenter = horse.AddChild("FrontCenter", {0, 0, HoofBase});

    const HorseFigure figure = AddHorseFigure(horse);
    // On the root beside the movement it follows, while the handler of the animation's events sits
    // on the figure.
    auto& animation = carriage.root.Add<HorseAnimatorController>();
    animation.animator = figure.animator;
    animation.carriageMovementController = movement;

    auto& steps = figure.figure->Add<OnHorseAnimationEventHandler>();
    steps.carriageSoundController = carriage.sounds;
    // Paler than the road, on which dust of the road's own colour does not show.
    ParticleSettings dust = Particles::Puff(Color::Hex(0xF1E6CF), 1.1f);
    // A puff must wait for its hoof to come down, and not go off when the carriage appears.
    dust.playsWhenEnabled = false;
    // Left front, right front, left back, right back, a little above the ground. The four lines
    // below pick by index, so the order must stay.
    const std::array<Vector3, 4> hooves{
        Vector3{-HoofWidth, 0.1f, HoofBase}, {HoofWidth, 0.1f, HoofBase}, {-HoofWidth, 0.1f, 0}, {HoofWidth, 0.1f, 0}};
    steps.leftFrontHoofParticle = AddParticles(horse, "Dust", dust, hooves[0]);
    steps.rightFrontHoofParticle = AddParticles(horse, "Dust", dust, hooves[1]);
    steps.leftBackHoofParticle = AddParticles(horse, "Dust", dust, hooves[2]);
    steps.rightBackHoofParticle = AddParticles(horse, "Dust", dust, hooves[3]);
    return {animation, horse, figure.muzzle};
}

void BuildCarriage(SceneObject& root) {
    auto& view = root.Add<NetworkView>();
    root.Add<PhotonPrefabPoolElement>();
    // Kinematic, because the movement code places the carriage and physical forces must not push
    // it.
    root.Add<RigidBody>(RigidBody::Kinematic);
    auto& references = root.Add<CarriageReferencesSetter>();

    auto& route = root.Add<RouteController>();
    route.routeFinder = root.Add<SimpleRouteFinder>();
    auto& movement = root.Add<EnemyMovementController>();
    movement.routeController = route;
    // The follower is a component in its own right and also the movement's processor; the
    // behaviour gets the same one further down.
    auto& follower = root.Add<SplineFollowerMovementProcessor>();
    follower.distanceToFollowedPoint = 6;
    follower.rotationAcceleration = 3;
    movement.movementProcessor = follower;
    // Slow is half the normal pace and fast is one and a half times it.
    movement.lowSpeed = 1.5f;
    movement.normalSpeed = 3;
    movement.highSpeed = 4.5f;
    movement.rotationSpeed = 40;
    movement.speedTransitionTime = 1.5f;
    auto& lateJoin = root.Add<OnJoinPositionSynchronizer>();
    lateJoin.routeController = route;
    lateJoin.enemyMovementController = movement;

    auto& health = root.Add<HealthStateController>();
    health.SetHealth(1500);
    // Sets the rig back so that the root's origin falls under the middle of the horse: the horse
    // stands HorseAhead into the rig and its middle is HoofBase / 2 further, which together make
    // HorseLead, so the two cancel out.
    SceneObject& rig = root.AddChild("Carriage", Axis::Back * HorseLead);
    const Carriage carriage{root, rig, rig.AddChild("Body"), AddSounds(root, rig)};
    auto& behaviour = root.Add<CarriageCartBehaviourController>();
    behaviour.carriageMovementController = movement;
    behaviour.carriageSoundController = carriage.sounds;
    behaviour.routeController = route;
    behaviour.splineFollowerMovementProcessor = follower;

    // Adds the CartAnimController that is fetched and dereferenced near the end, so it cannot be
    // left out or moved below that.
    AddBody(carriage);
    const HorseParts horseParts = AddHorse(carriage, movement);
    HorseAnimatorController& horse = horseParts.animation;
    // The hitch is 0.3 ahead of the front hooves, measured from the horse's origin.
    AddFrontAxle(carriage, horseParts.horse.AddChild("Hitch", {0, 0, HorseBuild::HoofBase + 0.3f}), movement);
    const Ref<SceneObject> muzzle = horseParts.muzzle;
    references.carriageCartBehaviourController = behaviour;
    references.rootPhotonView = view;
    references.carriageReferencesPC = {.horseAnimatorController = horse, .horseTransform = muzzle};
    // One model serves both qualities, so both sets of references name the same horse.
    references.carriageReferencesMobile = references.carriageReferencesPC;
    behaviour.SetReferences(horse, muzzle);

    // These places are measured from the rig, not from the root. The middle is halfway from the
    // back axle to the front hooves, less half a unit.
    CartController& cart = AddCartRules({.root = root,
                                         .carrier = rig,
                                         .behaviour = behaviour,
                                         .route = route,
                                         .voice = CarriageVoice(),
                                         .health = health,
                                         .middle = (HorseAhead + HorseBuild::HoofBase) / 2 - 0.5f,
                                         .halfWidth = 3.2f,
                                         .halfLength = 6.5f,
                                         .height = 5.5f,
                                         // Two units past the horse's muzzle, so that those in front face its head.
                                         .frontLength = 8});
    // The rules need the behaviour and the behaviour needs the slots that the rules create, so
    // this link can be made only now.
    behaviour.enemiesSlotsController = cart.enemiesSlotsController;

    auto& target = root.Add<CartAttackTargetController>();
    target.targetView = view;
    target.healthStateController = cart.cartHealthState;
    target.carriageSoundController = carriage.sounds;
    auto& clips = *root.Get<CartAnimController>();
    clips.cartAttackTargetController = target;
    clips.healthStateController = cart.cartHealthState;
    // The sounds were made before the rules, so they too get their health state late.
    carriage.sounds.healthStateController = cart.cartHealthState;
}

} // namespace

Template CarriageCartTemplate() {
    // Made on the first call and kept; later calls return a copy of the same template.
    static const Template carriage("CarriageCart", BuildCarriage);
    return carriage;
}

} // namespace Halvesk
