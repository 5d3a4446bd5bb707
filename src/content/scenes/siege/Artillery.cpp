/*
 * Builds a map's siege engines out of generated meshes, animator graphs, particles and trigger
 * colliders, and wires the pieces into the controllers that run them. The entry point at the end
 * reads the layout and adds an engine just where the layout has a value for it. Each engine is put
 * together from its root down, because later steps read positions from nodes and references from
 * controllers that earlier steps have set. Shared meshes and graphs are built on first use and
 * kept in function statics, while nodes, particles and the cannon's blast volume are made anew for
 * each engine.
 */
#include "content/scenes/siege/Artillery.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/archery/ArrowModels.h"
#include "content/models/player/GloveModel.h"
#include "content/scenes/player/PlayerPieces.h"
#include "content/scenes/siege/UseIcons.h"
#include "content/sounds/siege/ArtillerySounds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "coop/siege/BalistaController.h"
#include "coop/siege/BalistaParts.h"
#include "coop/siege/CannonController.h"
#include "coop/siege/CannonShotController.h"
#include "coop/siege/OwnershipChanger.h"
#include "coop/siege/SiegeTowerController.h"
#include "foundation/layers/LayerType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/TransformStream.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/Outline.h"
#include "player/items/OutlineController.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"

namespace Halvesk {
namespace {

// The ballista, in units. Its weapon looks back along +Z at the handles and shoots along -Z.
constexpr float PivotHeight = 2.6f;
/// The handles lie behind the pivot and so far below it, in degrees, which the weapon's rest pitch makes up.
constexpr float HandleDip = 10;
// The spokes in the mesh, the hands' grips and the grab volume all take their places from these
// two and the dip, so a change here moves them together.
constexpr float HandleReach = 1.2f;
constexpr float HandleSpread = 0.42f;
/// Where the loaded bolt's tip lies in the groove.
constexpr float BoltTipZ = -2.7f;

// The static is filled on the first call and shared from then on, so the lambda may use constants
// but nothing that differs from one ballista to the next. The other mesh functions with a static
// work the same way.
SharedMesh BallistaBaseMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& base) {
        // Centred at half its height, the block stands on the floor, and its top at 0.4 is where
        // the stand's collar begins.
        base.BevelledBox({0, 0.2f, 0}, {1.6f, 0.4f, 1.6f}, 0.06f, Palette::DarkWood);
        for (const float x : {-0.65f, 0.65f}) {
            base.Beam({x, 0.4f, -0.7f}, {x, 0.4f, 0.7f}, {0.14f, 0.14f}, Paint(Palette::DarkIron).Shiny(0.3f));
        }
    });
    return mesh;
}

// Kept apart from the base, because the stand turns and the base does not. The post, the yoke and
// its pins are measured from PivotHeight, as is the weapon's node in AddBallista, so that one
// constant raises them all.
SharedMesh BallistaStandMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& stand) {
        stand.Lathe({{0.34f, 0.4f}, {0.3f, 0.55f}}, Paint(Palette::Iron).Shiny(0.4f), 10);
        stand.TaperedRod({0, 0.55f, 0}, {0, PivotHeight - 0.35f, 0}, 0.2f, 0.14f, Palette::Wood, 8);
        // The yoke in which the weapon pitches.
        stand.Box({0, PivotHeight - 0.3f, 0}, {0.9f, 0.12f, 0.3f}, Palette::Wood);
        for (const float x : {-0.4f, 0.4f}) {
            stand.Box({x, PivotHeight - 0.1f, 0}, {0.1f, 0.45f, 0.26f}, Palette::Wood);
            stand.Rod({x - 0.08f, PivotHeight, 0}, {x + 0.08f, PivotHeight, 0}, 0.07f, Palette::DarkIron);
        }
    });
    return mesh;
}

// A grip's place in the weapon's space, with `side` 1 for the right and -1 for the left. Seen from
// the side, the line from the pivot to the grips falls by HandleDip: 1.2 * tan(10) puts them about
// 0.21 below the pivot. A `side` of 0 gives the point midway, from which the grab volume takes its
// height.
Vector3 HandlePoint(float side) {
    return {side * HandleSpread, -HandleReach * std::tan(Radians(HandleDip)), HandleReach};
}

SharedMesh BallistaWeaponMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& weapon) {
        const Paint iron = Paint(Palette::DarkIron).Shiny(0.35f);
        weapon.Beam({0, 0, 1.0f}, {0, 0, -2.5f}, {0.34f, 0.22f}, Palette::Wood);
        weapon.Beam({-0.12f, 0.13f, 0.4f}, {-0.12f, 0.13f, -2.5f}, {0.06f, 0.06f}, Palette::DarkWood);
        weapon.Beam({0.12f, 0.13f, 0.4f}, {0.12f, 0.13f, -2.5f}, {0.06f, 0.06f}, Palette::DarkWood);
        // The bow's frame, and its arms swept back.
        weapon.Box({0, 0.05f, -1.9f}, {0.8f, 0.5f, 0.35f}, Palette::DarkWood);
        for (const float side : {-1.0f, 1.0f}) {
            // The last point, 1.6 out and at -1.35 along Z, is where the string begins. The
            // string's mesh repeats the 1.6 and its node in AddBallista the -1.35, so the three
            // have to change together.
            weapon.Tube({{{side * 0.35f, 0.1f, -1.9f}, 0.1f},
                         {{side * 1.0f, 0.1f, -1.75f}, 0.08f},
                         {{side * 1.6f, 0.1f, -1.35f}, 0.05f}},
                        Palette::Wood, 6);
            weapon.Sphere({side * 1.6f, 0.1f, -1.35f}, 0.07f, iron, 6);
            // A spoke out to each handle, and its grip.
            const Vector3 grip = HandlePoint(side);
            weapon.Rod({side * 0.12f, -0.05f, 0.8f}, grip, 0.045f, iron, 5);
            weapon.Rod(grip + Vector3{0, -0.12f, 0}, grip + Vector3{0, 0.12f, 0}, 0.05f, Palette::DarkLeather, 6);
        }
        weapon.Box({0, 0, -2.55f}, {0.42f, 0.3f, 0.12f}, iron);
        weapon.Box({0, -0.02f, 0.95f}, {0.4f, 0.28f, 0.12f}, iron);
    });
    return mesh;
}

/// The string, from the arms' tips back to the claw at 1 along Z; the animator stretches it along Z.
SharedMesh BallistaStringMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& string) {
        for (const float side : {-1.0f, 1.0f}) {
            // Both halves start at Z 0, so a stretch along Z leaves their outer ends on the arms
            // and moves the claw alone.
            string.Rod({side * 1.6f, 0, 0}, {0, 0, 1}, 0.018f, Palette::Rope, 4);
        }
        string.Box({0, 0, 1}, {0.2f, 0.12f, 0.08f}, Palette::DarkIron);
    });
    return mesh;
}

// A shot can cut in from any state, loading follows it, and the way back to rest asks that `shoot`
// is off again. Each clip starts at the stretch where the one before it ends, 0.06 after the shot
// and 1 after loading, which is why the changes need no fade. A new key at either end of a clip
// has to keep that match, or the string will jump.
AnimatorGraphRef BallistaAnimator() {
    static const AnimatorGraphRef graph = [] {
        // The string's stretch: 1.7 is drawn back to the bolt's nock, 0.1 is loosed against the frame.
        AnimationClip rest("Rest", 1);
        // The keys run from 0 to 1 whatever the clip's length, so the string snaps forward in the
        // first 0.15 of the shot and stays there for the rest.
        AnimationClip shot("Shot", 0.35f);
        shot.Scale("String", {{0, {1, 1, 1}}, {0.15f, {1, 1, 0.06f}}, {1, {1, 1, 0.06f}}});
        AnimationClip load("Loading", 1.2f);
        load.Scale("String", {{0, {1, 1, 0.06f}}, {1, {1, 1, 1}}}).Linear();
        AnimatorGraph animator;
        AnimatorLayer& layer = animator.AddLayer();
        layer.State(rest);
        layer.State(shot);
        layer.State(load);
        layer.FromAny("Shot").When(BalistaAnimatorController::shoot).Fade(0);
        layer.Transition("Shot", "Loading").When(BalistaAnimatorController::load).Fade(0);
        layer.Transition("Loading", "Rest").Unless(BalistaAnimatorController::shoot).After().Fade(0);
        return animator.Build();
    }();
    return graph;
}

/// A part of the ballista whose ownership follows the user; `streamsTurn` if its pose is streamed too.
void MakeUsersPart(SceneObject& part, BalistaController& ballista, bool streamsTurn) {
    part.Add<NetworkView>().allowsTakeover = true;
    // The controller's list gathers the changers of the root, the stand and the weapon, in that
    // order. A further part that should pass to the user along with them has to join it too.
    ballista.OwnershipChangers.push_back(part.Add<OwnershipChanger>());
    // Both the stand and the weapon ask for the stream. The root sets up its view and changer in
    // AddBallista, without one.
    if (streamsTurn) {
        part.Add<TransformStream>();
    }
}

// Needs the ballista's pickableInteracter to be set already, since it writes the two handles into
// it. AddBallista therefore makes the grab volume first.
void AddBallistaHands(SceneObject& weapon, BalistaController& ballista) {
    auto& hands = weapon.Add<BalistaHandsController>();
    const auto addGrip = [&weapon](const char* name, float side) -> SceneObject& {
        // The quarter turn about Z takes the sign of the side, so the two grips mirror each other.
        return weapon.AddChild(name, HandlePoint(side), Euler(0, 0, side * 90));
    };
    const auto addHand = [](SceneObject& parent, const char* name, HandSide side) -> SceneObject& {
        SceneObject& hand = parent.AddChild(name);
        AddGlove(hand, side, GlovePose::Fist);
        // Both gloves start hidden, and the hands controller holds the references by which they
        // can be shown.
        hand.SetActive(false);
        return hand;
    };
    // The hands hang differently. The right one is a child of its grip and so lies on the handle
    // from the start, while the left one is a child of the weapon and starts at its pivot, with
    // the left grip passed on separately as the position for it.
    hands.rightHandBalista = addHand(addGrip("RightGrip", 1), "RightHand", HandSide::Right);
    hands.positionLeftHand = addGrip("LeftGrip", -1);
    ballista.pickableInteracter->leftHandle = hands.positionLeftHand;
    // The helper returns the hand, not the grip, so the grip is found again as the hand's parent.
    // Hanging the right hand elsewhere would change the handle as well.
    ballista.pickableInteracter->rightHandle = hands.rightHandBalista->Parent();
    hands.leftHandBalista = addHand(weapon, "LeftHand", HandSide::Left);
    ballista.balistaHands = hands;
}

// The nodes nest as root, stand and weapon, so the stand can turn while the weapon pitches in its
// yoke, and the string, the bolt and the handles follow both. The pose given is that of the base
// on the floor, with the shot leaving along its -Z.
void AddBallista(Scene& scene, const Pose& base) {
    SceneObject& root = scene.Add("Ballista", base);
    AddModel(root, "Base", BallistaBaseMesh());
    root.Add<NetworkView>().allowsTakeover = true;
    auto& ballista = root.Add<BalistaController>();
    ballista.OwnershipChangers.push_back(root.Add<OwnershipChanger>());
    // The weapon looks back at the handles; they dip below the pivot.
    ballista.standOffSet = {};
    ballista.rotationOffset = {-HandleDip, 0, 0};

    auto& sounds = root.Add<BalistaSoundController>();
    sounds.shootSounds = ArtillerySounds::BallistaTwangs();
    sounds.reloadSound = ArtillerySounds::BallistaWinch();
    // Both sources start without a clip, as the clips are kept in the sound controller. Having two
    // lets the winch begin while the twang still rings.
    sounds.shotAudioSource = root.Add<AudioSource>(nullptr, 0.9f);
    sounds.shotAudioSource->minDistance = 6;
    sounds.reloadAudioSource = root.Add<AudioSource>(nullptr, 0.5f);
    ballista.balistaSoundController = sounds;

    SceneObject& stand = root.AddChild("Stand");
    AddModel(stand, "Model", BallistaStandMesh());
    MakeUsersPart(stand, ballista, true);
    ballista.balistaStand = stand;

    // The node's origin is the pivot itself, so a pitch of this node swings the weapon about the
    // yoke's pins with no further offset.
    SceneObject& weapon = stand.AddChild("Weapon", {0, PivotHeight, 0});
    MakeUsersPart(weapon, ballista, true);
    ballista.balista = weapon;
    MeshRenderer& model = AddModel(weapon, "Model", BallistaWeaponMesh());

    SceneObject& string = weapon.AddChild("String", {0, 0.15f, -1.35f});
    AddModel(string, "Model", BallistaStringMesh()).castsShadows = false;
    // The claw is 1 along the mesh's Z, so at this stretch it lies at -1.35 + 1.45 = 0.1 on the
    // weapon, just behind the pivot.
    string.SetLocalScale({1, 1, 1.45f});
    auto& animation = weapon.Add<BalistaAnimatorController>();
    animation.animator = weapon.Add<Animator>(BallistaAnimator());
    ballista.balistaAnimatorController = animation;

    // Along the groove, its tip at the front: its right axis, along which it flies, is the weapon's back.
    SceneObject& loaded = weapon.AddChild("LoadedBolt", {0, 0.2f, BoltTipZ + ArrowTipX}, Euler(0, 90, 0));
    auto& visibility = weapon.Add<BalistaBoltVisibilityController>();
    // The bolt in the groove is a model to be shown or hidden, and the one that flies comes from
    // the template below.
    visibility.boltRenderer = AddModel(loaded, "Model", BallistaBoltMesh());
    ballista.balistaBoltController = visibility;

    auto& shooter = weapon.Add<BalistaShootController>();
    shooter.balistaBolt = BallistaBoltTemplate();
    // Copies the pose of the loaded bolt, so that the flying one can take its place without a
    // jump. It is copied once, which means that the loaded bolt must be in its final place before
    // this line.
    shooter.boltAttachPoint = weapon.AddChild("BoltAttachPoint", loaded.LocalPosition(), loaded.LocalRotation());
    ballista.shootController = shooter;

    SceneObject& handles = weapon.AddChild("Handles", {0, HandlePoint(0).y, HandleReach});
    handles.SetLayer(LayerType::controller);
    auto& grab = handles.Add<PickableInteracter>();
    grab.isTwoHanded = true;
    // The width is 0.42 * 2 + 0.5 = 1.34, which covers both grips and leaves 0.25 beyond each, so
    // one volume serves for either hand.
    grab.collider = handles.Add<Collider>(BoxShape{{HandleSpread * 2 + 0.5f, 0.6f, 0.5f}}).SetTrigger();
    auto& highlight = weapon.Add<OutlineController>();
    highlight.pickableInteracter = grab;
    highlight.outline = model.Object().Add<Outline>();
    highlight.outline->width = 0.012f;
    ballista.pickableInteracter = grab;
    AddBallistaHands(weapon, ballista);
    // Over the weapon, short of its handles, as it rests; it shows only while nobody turns the stand.
    AddUseIcon(stand, {0, PivotHeight, HandleReach * 0.4f}, BallistaIcon(), ballista);
}

// The cannon, in units, its muzzle along +Z. Its carriage stands on a bed, so that the barrel looks over the rail.
constexpr float BedHeight = 0.65f;
constexpr float TrunnionHeight = 1.15f + BedHeight;
// Serves to place the muzzle's effects, at 2.6 * 0.65 = 1.69, just past the barrel's rim at 1.64.
// The barrel's outline has its own numbers, so a longer barrel needs both changed.
constexpr float BarrelLength = 2.6f;

SharedMesh CarriageMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& carriage) {
        const Paint iron = Paint(Palette::DarkIron).Shiny(0.3f);
        for (const float x : {-0.42f, 0.42f}) {
            // The outline is drawn in X and Y, and the turn lays its X along the carriage's Z. Its
            // tall end, from 0.2 to 0.7, thus faces the muzzle, and the low tail reaches back to
            // -1.
            carriage.At({x, 0, 0}, Euler(0, -90, 0))
                .Extrude({{-1.0f, 0.25f}, {0.7f, 0.25f}, {0.7f, 1.2f}, {0.2f, 1.2f}, {-0.3f, 0.85f}, {-1.0f, 0.6f}},
                         0.14f, Palette::DarkWood);
        }
        carriage.Box({0, 0.35f, 0}, {0.84f, 0.18f, 1.5f}, Palette::Wood);
        for (const float x : {-0.58f, 0.58f}) {
            for (const float z : {-0.6f, 0.45f}) {
                // The turn lays the lathe's axis along X. With a radius of 0.42 and its centre as
                // high, the wheel just touches the bed. The wooden disc that follows is smaller
                // but wider, so it stands out on both sides and leaves the iron showing as a rim.
                carriage.At({x, 0.42f, z}, Euler(0, 0, 90)).Lathe({{0.42f, -0.06f}, {0.42f, 0.06f}}, iron, 12);
                carriage.At({x, 0.42f, z}, Euler(0, 0, 90)).Lathe({{0.34f, -0.08f}, {0.34f, 0.08f}}, Palette::Wood, 12);
            }
        }
        carriage.Rod({-0.65f, 0.42f, -0.6f}, {0.65f, 0.42f, -0.6f}, 0.06f, iron);
        carriage.Rod({-0.65f, 0.42f, 0.45f}, {0.65f, 0.42f, 0.45f}, 0.06f, iron);
    });
    return mesh;
}

SharedMesh BarrelMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& barrel) {
        const Paint bronze = Paint(Palette::Bronze).Shiny(0.6f);
        // The turn sends the lathe's axis to +Z, so the second number of each pair is a place
        // along the barrel, from the breech at -0.98 to the rim at 1.64. The last pair goes back
        // inside to 1.1 at a radius of 0.16, which hollows out the bore.
        barrel.At({}, Euler(90, 0, 0))
            .Lathe({{0.02f, -0.95f},
                    {0.2f, -0.98f},
                    {0.3f, -0.85f},
                    {0.34f, -0.6f},
                    {0.3f, 0.2f},
                    {0.24f, 1.45f},
                    {0.3f, 1.52f},
                    {0.3f, 1.62f},
                    {0.16f, 1.64f},
                    {0.16f, 1.1f}},
                   bronze, 12);
        barrel.Rod({-0.48f, 0, 0}, {0.48f, 0, 0}, 0.09f, bronze);
        barrel.Sphere({0, 0, -1.06f}, 0.1f, bronze, 6);
    });
    return mesh;
}

/// A cord from the touch hole up to 1 along Y.
SharedMesh FuseMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& fuse) {
        fuse.Rod({0, 0, 0}, {0, 1, 0}, 0.025f, Palette::Rope, 4);
    });
    return mesh;
}

// No transition leads from rest to the recoil, so it has to be started by its state's name, and
// that name must stay in step with the code that does so.
AnimatorGraphRef CannonAnimator() {
    static const AnimatorGraphRef graph = [] {
        AnimationClip recoil("CannonFireAnim", 1.2f);
        // The empty path moves the animator's own node, the barrel, and with it the fuse and the
        // muzzle's effects. The kick back takes the first 0.06 of the clip and the return most of
        // the rest. Both tracks begin and end at zero, so repeated shots do not shift the barrel.
        recoil.Move("", {{0, {}}, {0.06f, {0, 0.05f, -0.7f}}, {0.35f, {0, 0, -0.75f}}, {1, {}}});
        recoil.Rotate("", {{0, {}}, {0.06f, {-6, 0, 0}}, {0.5f, {-2, 0, 0}}, {1, {}}});
        AnimatorGraph animator;
        AnimatorLayer& layer = animator.AddLayer();
        layer.State("Rest");
        layer.State(recoil);
        return animator.Build();
    }();
    return graph;
}

// Takes the settings by value and overrides two of them, so that an effect neither repeats nor
// starts by itself when its node is shown. It has to be played for each shot.
ParticleSystem& AddBurst(SceneObject& parent, std::string name, ParticleSettings settings, const Vector3& at) {
    settings.isLooping = false;
    settings.playsWhenEnabled = false;
    return AddParticles(parent, std::move(name), settings, at);
}

/// Iron balls and splinters that fly from the muzzle, a cloud of them on a PC and fewer on a headset of its own.
SceneObject& AddGrapeShot(SceneObject& barrel, std::string name, int count) {
    SceneObject& grape = barrel.AddChild(std::move(name), {0, 0, 1.6f});
    ParticleSettings balls = Particles::Debris(Palette::DarkIron, 0.6f);
    balls.direction = Axis::Forward;
    balls.cone = 9;
    // At these speeds and lifetimes a ball covers between about 16 units (45 * 0.35) and 35 (70 *
    // 0.5) before it vanishes.
    balls.speed = {45, 70};
    balls.gravity = 6;
    balls.burst = count;
    balls.lifetime = {0.35f, 0.5f};
    AddBurst(grape, "Balls", balls, {});
    // Showing the node is not enough to fire it, since AddBurst has turned off playing when
    // enabled.
    grape.SetActive(false);
    return grape;
}

// Expects a base that already faces the target on the level, because the barrel is given a pitch
// here and no turn to the side. The torch must exist beforehand, as the controller keeps a
// reference to it.
CannonController& AddCannon(Scene& scene, const Pose& base, const Vector3& target,
                            PickableItemHandleController& torch) {
    SceneObject& root = scene.Add("Cannon", base);
    AddModel(root, "Bed", BuildMesh([](const MeshBuilder& bed) {
                 bed.BevelledBox({0, BedHeight / 2, -0.1f}, {1.7f, BedHeight, 2.4f}, 0.05f, Palette::DarkWood);
             }));
    AddModel(root, "Carriage", CarriageMesh(), {0, BedHeight, 0});
    root.Add<NetworkView>();
    auto& cannon = root.Add<CannonController>();
    cannon.torchHandle = torch;

    // The barrel looks down at the road that it covers.
    const Vector3 trunnion = base.TransformPoint({0, TrunnionHeight, 0});
    // A positive pitch looks down. A target 10 below the trunnion and 20 away gives about 27
    // degrees, while one 20 below at the same distance would need 45 and is held at 30. The blast
    // further down still runs straight to the target when the barrel is held back like this.
    const float pitch = Clamp(EulerAngles(LookRotation(target - trunnion)).x, -20.0f, 30.0f);
    SceneObject& aim = root.AddChild("Aim", {0, TrunnionHeight, 0}, Euler(pitch, 0, 0));
    // The pitch sits on the parent and the recoil on this node, so the animator can write the
    // barrel's pose without wiping out the aim.
    SceneObject& barrel = aim.AddChild("Barrel");
    AddModel(barrel, "Model", BarrelMesh());
    cannon.CannonObject = barrel.Add<Animator>(CannonAnimator());

    SceneObject& fuse = barrel.AddChild("Fuse", {0, 0.3f, -0.75f}, Euler(-20, 0, 0));
    // The cord's mesh is 1 long, so its scale along Y is its length, and shortening it draws the
    // free end in towards the touch hole.
    fuse.SetLocalScale({1, 0.3f, 1});
    cannon.FuseObject = AddModel(fuse, "Cord", FuseMesh());
    // The offset is the cord's free end: 0.3 long and tipped back by 20 degrees, it ends 0.28
    // higher and 0.1 further back. A different length or tilt needs a new offset here.
    cannon.FuseCentre = barrel.AddChild("FuseCentre", fuse.LocalPosition() + Vector3{0, 0.28f, -0.1f});
    AddModel(*cannon.FuseCentre, "Ember",
             BuildMesh([](const MeshBuilder& ember) { ember.Sphere({}, 0.05f, Paint(Palette::Fire).Glowing()); }));
    cannon.FuseCentre->SetActive(false);
    // Hangs from the root and not from the barrel, so the recoil does not drag it along.
    SceneObject& smokeNode = root.AddChild("FuseSmoke");
    cannon.FuseSmokeParticlesNode = smokeNode;
    cannon.FuseSmokeParticles = AddParticles(smokeNode, "Smoke", Particles::Sparks(Palette::Flame, 0.25f));
    smokeNode.SetActive(false);
    // At 1 along the cord's own Y, the light sits on the free end and moves with it as the cord is
    // scaled.
    cannon.FuseLight = fuse.AddChild("Light", {0, 1, 0}).Add<Light>();
    cannon.FuseLight->range = 1.5f;

    const Vector3 muzzle{0, 0, BarrelLength * 0.65f};
    cannon.MuzzleFlashLight = barrel.AddChild("MuzzleLight", muzzle).Add<Light>();
    cannon.MuzzleFlashLight->range = 14;
    // The light stays in place but dark, so a flash is made by raising its intensity.
    cannon.MuzzleFlashLight->intensity = 0;
    ParticleSettings flash = Particles::Fireball(1.4f);
    flash.direction = Axis::Forward;
    cannon.CannonMuzzleFlash = AddBurst(barrel, "MuzzleFlash", flash, muzzle);
    ParticleSettings sparks = Particles::Sparks(Palette::Flame, 2);
    sparks.direction = Axis::Forward;
    cannon.SparkParticles = AddBurst(barrel, "Sparks", sparks, muzzle);
    ParticleSettings smoke = Particles::Smoke(3.5f);
    smoke.direction = Axis::Forward;
    cannon.SmokeParticles = AddBurst(barrel, "Smoke", smoke, muzzle);

    cannon.CannonFireAudio = root.Add<AudioSource>(ArtillerySounds::CannonBoom(), 1);
    cannon.CannonFireAudio->minDistance = 12;
    cannon.BurningFuseAudio = root.Add<AudioSource>(ArtillerySounds::FuseFizz(), 0.45f);
    // Looped so that the fizz can last longer than its clip, which also means that it has to be
    // stopped.
    cannon.BurningFuseAudio->loop = true;

    auto& tiers = root.Add<CannonReferenceSetter>();
    tiers.cannonController = cannon;
    // Both sets are built for each cannon and start hidden, 40 balls in one and 14 in the other.
    // The setter holds them apart, so a change to the shot's look belongs in AddGrapeShot, where
    // both get it.
    tiers.CannonReferencesPC.GrapeShootParticles = {AddGrapeShot(barrel, "GrapeShotPC", 40)};
    tiers.cannonReferencesMobile.GrapeShootParticles = {AddGrapeShot(barrel, "GrapeShotMobile", 14)};

    // The torch lights the fuse where it enters the touch hole.
    root.SetLayer(LayerType::controller);
    // The point is about the middle of the cord, which in the barrel's space climbs from 0.3 to
    // 0.58 and leans from -0.75 to -0.85. It is converted to the root's space because the collider
    // sits on the root, where the recoil cannot move it.
    root.Add<Collider>(SphereShape{0.35f}, root.InverseTransformPoint(barrel.TransformPoint({0, 0.45f, -0.8f})))
        .SetTrigger();

    // The blast, from the muzzle to the road and a little beyond.
    const Vector3 mouth = barrel.TransformPoint(muzzle);
    // The box starts at the mouth and ends 6 beyond the target. With the target 24 away it is 30
    // long, and its centre goes 15 along the line, so half lies to either side. The target must
    // not coincide with the mouth, or there is no direction to follow.
    const float reach = Distance(mouth, target) + 6;
    // Added to the scene and not under the cannon, in a pose worked out once from the barrel at
    // rest. Moving the cannon later would leave the blast where it was.
    SceneObject& blast =
        scene.Add("CannonBlast", {mouth + Normalized(target - mouth) * (reach / 2), LookRotation(target - mouth)});
    blast.SetLayer(LayerType::transparentFx);
    blast.Add<Collider>(BoxShape{{7, 5, reach}}).SetTrigger();
    cannon.cannonShot = blast.Add<CannonShotController>();
    // Hidden until a shot needs it, so that the volume catches nobody in between.
    blast.SetActive(false);
    return cannon;
}

constexpr float TowerHeight = 17.5f;
/// Its wheels' axles, whose wheels reach down to its foot.
constexpr float TowerWheelX = 2.4f;
constexpr float TowerWheelZ = 1.6f;

SharedMesh TowerMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& tower) {
        const Paint iron = Paint(Palette::DarkIron).Shiny(0.2f);
        for (const float x : {-2.2f, 2.2f}) {
            for (const float z : {-2.2f, 2.2f}) {
                // The posts lean inwards, from 2.2 at the foot to 2.2 * 0.85 = 1.87 at the top, in
                // keeping with the narrowing planks.
                tower.Beam({x, 0.6f, z}, {x * 0.85f, TowerHeight, z * 0.85f}, {0.4f, 0.4f}, Palette::DarkWood);
            }
        }
        tower.TaperedBox({0, 0.9f, 0}, {4.6f, 4.6f}, {3.9f, 3.9f}, TowerHeight - 2.4f,
                         Paint(Palette::Wood).Mottled(0.15f));
        tower.Box({0, TowerHeight - 1.3f, 0}, {4.6f, 0.4f, 4.6f}, Palette::DarkWood);
        for (const float x : {-1.8f, -0.6f, 0.6f, 1.8f}) {
            tower.Box({x, TowerHeight - 0.3f, 1.9f}, {0.6f, 1.6f, 0.4f}, Palette::Wood);
            tower.Box({x, TowerHeight - 0.3f, -1.9f}, {0.6f, 1.6f, 0.4f}, Palette::Wood);
        }
        for (const float y : {4.0f, 8.0f}) {
            tower.Box({0, y, 2.2f}, {4.3f, 0.15f, 0.12f}, iron);
            tower.Box({0, y, -2.2f}, {4.3f, 0.15f, 0.12f}, iron);
        }
        for (const float x : {-TowerWheelX, TowerWheelX}) {
            for (const float z : {-TowerWheelZ, TowerWheelZ}) {
                // A radius of 0.8 around a centre at 0.8 brings the wheel's lowest point to Y 0,
                // the height that AddSiegeTower gives the controller for the wheels' feet.
                tower.At({x, 0.8f, z}, Euler(0, 0, 90)).Lathe({{0.8f, -0.18f}, {0.8f, 0.18f}}, Palette::DarkWood, 12);
                tower.At({x, 0.8f, z}, Euler(0, 0, 90)).Lathe({{0.25f, -0.25f}, {0.25f, 0.25f}}, iron, 12);
            }
        }
    });
    return mesh;
}

/// Hinged at its foot, it stands upright and falls forward by its pitch.
SharedMesh DrawbridgeMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& door) {
        // Centred at 1.8 and 3.6 high, the door begins at Y 0, so turning its node swings it about
        // its lower edge. Lowered to the level, it reaches 3.6 out from the hinge.
        door.Box({0, 1.8f, 0.1f}, {3.4f, 3.6f, 0.2f}, Paint(Palette::Wood).Mottled(0.2f));
        for (const float y : {0.6f, 1.8f, 3.0f}) {
            door.Box({0, y, 0.24f}, {3.4f, 0.14f, 0.08f}, Palette::DarkIron);
        }
    });
    return mesh;
}

// The hinge moves inwards as the door is set higher: 2.3 is half the planks' width at the foot and
// 0.35 half of what they lose by the top. A door at 8 gives 2.3 - 0.35 * 7.1 / 14.2, or about
// 2.13.
void AddSiegeTower(Scene& scene, const SiegeTowerLayout& layout) {
    SceneObject& tower = scene.Add("SiegeTower", layout.start);
    AddModel(tower, "Model", TowerMesh());
    // The hinge stands out from the planks, which narrow towards the top.
    const float face = 2.3f - 0.35f * (layout.doorHeight - 0.9f) / (TowerHeight - 3.3f);
    SceneObject& door = tower.AddChild("Drawbridge", {0, layout.doorHeight, face});
    AddModel(door, "Model", DrawbridgeMesh());
    auto& rolling = tower.Add<SiegeTowerController>();
    // The destination is an object of its own in the scene. As a child of the tower it would roll
    // along with it and never be reached.
    rolling.destinationTransform = scene.Add("SiegeTowerDestination", layout.destination);
    rolling.doorsTransform = door;
    // With the terrain as the one layer here, walls, people and the tower's own parts do not count
    // as ground.
    rolling.groundLayers = LayerMask::Of(LayerType::terrain);
    for (const float x : {-TowerWheelX, TowerWheelX}) {
        for (const float z : {-TowerWheelZ, TowerWheelZ}) {
            // The feet use the same two constants as the wheels in the mesh, so the points tested
            // and the wheels seen stay together.
            rolling.wheelFeet.emplace_back(x, 0, z);
        }
    }
}

} // namespace

// The platforms are named by their place in the layout's list, and at() refuses one that is not
// there. The engines do not depend on each other, so a map may have any mix of them, or none.
void AddArtillery(Scene& scene, const WaveMapLayout& layout) {
    const ArtilleryLayout& artillery = layout.artillery;
    // The test asks whether a platform is given, not which, so platform 0 counts as well. The half
    // turn below makes the weapon's -Z, along which it shoots, the platform's forward.
    if (artillery.ballistaPlatform) {
        const PlatformLayout& platform = layout.platforms.at(*artillery.ballistaPlatform);
        // At the front of the platform, turned to face the player, whose hands reach its handles.
        AddBallista(scene, platform.floor * Pose{{0, 0, 2.2f}, Euler(0, 180, 0)});
    }
    if (artillery.cannonPlatform) {
        const PlatformLayout& platform = layout.platforms.at(*artillery.cannonPlatform);
        const Pose rack =
            platform.floor * Pose{Euler(0, artillery.torchBearing, 0) * Axis::Forward * (platform.radius * 0.5f)};
        // The rack comes before the cannon, which needs its torch.
        PickableItemHandleController& torch = AddTorchRack(scene, rack);
        // Near enough to the rail that the muzzle looks over it, and to the middle that a torch held out there
        // reaches its fuse.
        const Vector3 place = platform.floor.TransformPoint(Euler(0, artillery.cannonBearing, 0) * Axis::Forward *
                                                            (platform.radius * 0.65f));
        // Flattened so that the bed and the carriage stand level however low the target lies, with
        // the drop left to the barrel's pitch in AddCannon. The target therefore has to lie some
        // way off to the side, not straight below.
        const Vector3 aim = Flat(artillery.cannonTarget - place);
        CannonController& cannon = AddCannon(scene, {place, LookRotation(aim)}, artillery.cannonTarget, torch);
        // Over the torch on its rack: the cannon is ready while it waits there.
        AddUseIcon(*torch.Object().Parent(), torch.Object().LocalPosition() + Axis::Up * 0.75f, TorchIcon(), cannon);
    }
    if (artillery.siegeTower) {
        AddSiegeTower(scene, *artillery.siegeTower);
    }
}

} // namespace Halvesk
