/*
 * Equips a platform with catapults that throw at one shared target, a lever for each of them and a
 * single horn for the whole battery. Every catapult gets a launch speed worked out from its own
 * release point, so rocks from different places come down on the same spot. The controllers are
 * gathered while the catapults are built, and the horn is added last because it needs the full
 * list.
 */
#include "content/scenes/siege/CatapultBattery.h"

#include "content/models/MeshBuilder.h"
#include "content/models/siege/CatapultModels.h"
#include "content/scenes/siege/UseIcons.h"
#include "content/sounds/siege/CatapultSounds.h"
#include "content/templates/siege/CatapultRockTemplate.h"
#include "coop/siege/CatapultController.h"
#include "coop/siege/HornMicrophone.h"
#include "coop/siege/WarHorn.h"
#include "environment/sound/SpecialSoundEffects.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Outline.h"
#include "player/items/OutlineController.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"

namespace Halvesk {
namespace {

// The speeds from AimThrow hold only if the rock really falls at this rate and nothing slows it in
// flight.
constexpr float CatapultGravity = 9.81f;
/// The elevation of every throw, in degrees: a lob that clears the parapets and falls steeply into the crowd.
constexpr float CatapultThrowAngle = 42;
/// Below the floor, deep enough to meet the ground under the walls on every map.
constexpr float CatapultPlinthDepth = 16;
/// Where the rock leaves the bucket: at the top of the swing, in the catapult's space.
constexpr Vector3 CatapultRelease{0, 3.65f, 0.5f};
/// From the platform's middle, in its units: the levers stand to either side within arm's reach of it, the horn's
/// rack behind on the left.
constexpr float LeverReach = 2;
constexpr float HornRackHeight = 2.2f;
constexpr float AimMarkRadius = 3;

const AnimatorGraphRef& CatapultGraph() {
    static const AnimatorGraphRef graph = [] {
        AnimatorGraph built;
        AnimatorLayer& layer = built.AddLayer();
        // Values turn the arm from its rest, lying back and loaded, up against the stop.
        layer.State(AnimationClip("Loading", CatapultController::LoadingTime)
                        .Rotate("Arm", {{0, Vector3{100, 0, 0}}, {0.15f, Vector3{96, 0, 0}}, {1, Vector3{}}}));
        // Starts at 0, where loading ends, and finishes at 100, where loading starts, so the two
        // clips can follow each other without a jump. On the way the arm overshoots to 104 and
        // springs back to 96 before it settles.
        layer.State(
            AnimationClip("Shot", 0.32f)
                .Rotate(
                    "Arm",
                    {{0, Vector3{}}, {0.6f, Vector3{104, 0, 0}}, {0.8f, Vector3{96, 0, 0}}, {1, Vector3{100, 0, 0}}}));
        return built.Build();
    }();
    return graph;
}

/// The speed and the point to aim at so that a rock from `from` falls on `target` at the battery's angle.
std::pair<float, Vector3> AimThrow(const Vector3& from, const Vector3& target) {
    const Vector3 flat{target.x - from.x, 0, target.z - from.z};
    const float distance = Length(flat);
    const float angle = Radians(CatapultThrowAngle);
    const float rise = target.y - from.y;
    // Solves the path of a throw at a fixed angle for its speed. A target 40 away and 10 lower
    // gives the root of 9.81 * 1600 / (2 * 0.552 * 46), about 17.6. If the target is so high that
    // the line of the throw passes below it, no speed would do, and the floor of 0.1 keeps the
    // root real and the result finite.
    const float speed =
        std::sqrt(CatapultGravity * distance * distance /
                  (2 * std::cos(angle) * std::cos(angle) * std::max(distance * std::tan(angle) - rise, 0.1f)));
    // Needs some level distance between the two points, as there is no direction to normalise
    // without it.
    const Vector3 direction = Normalized(flat) * std::cos(angle) + Axis::Up * std::sin(angle);
    // The point lies on the line along which the rock sets off, not on its curve, so it gives a
    // direction and no place of impact.
    return {speed, from + direction * 10};
}

// Shared by the levers and the horn. The layer, the trigger and the outline go on the one object,
// and the interacter is handed to the outline's controller so that the highlight follows the same
// grip.
PickableInteracter& AddGrip(SceneObject& object, const Shape& shape, const Vector3& center, float outline) {
    object.SetLayer(LayerType::controller);
    auto& interacter = object.Add<PickableInteracter>();
    interacter.isPickableWithOffhand = false;
    interacter.collider = object.Add<Collider>(shape, center).SetTrigger();
    auto& highlight = object.Add<OutlineController>();
    highlight.pickableInteracter = interacter;
    highlight.outline = object.Add<Outline>();
    highlight.outline->width = outline;
    return interacter;
}

struct CatapultPlace {
    Pose pose;
    Vector3 winch;
};

CatapultController& AddCatapult(Scene& scene, const CatapultPlace& place, const Vector3& target) {
    SceneObject& root = scene.Add("Catapult", place.pose);
    root.Add<NetworkView>();
    AddModel(root, "Plinth", CatapultPlinthMesh(CatapultPlinthDepth));
    AddModel(root, "Frame", CatapultFrameMesh());
    // The graph finds this node by its name, "Arm", below the animator on the root. Its origin is
    // the pivot, so the clips need to turn it and nothing more.
    SceneObject& arm = root.AddChild("Arm", CatapultPivot);
    AddModel(arm, "Beam", CatapultArmMesh());
    // A child of the arm, so a rock lying here swings with it.
    SceneObject& bucket = arm.AddChild("RockAttachPoint", CatapultBucket);

    auto& catapult = root.Add<CatapultController>();
    root.Add<Animator>(CatapultGraph());
    catapult.rockPrefab = CatapultRockTemplate();
    catapult.rockAttachPoint = bucket;
    // Fixed to the root and not to the arm, so a throw starts from the same point whatever the
    // animation is doing. The speed below is worked out from this very point, and the two must
    // stay the same.
    catapult.rockPositionWhenStartingToFlyFromCatapult = root.AddChild("Release", CatapultRelease);
    const auto [speed, aim] = AimThrow(place.pose.TransformPoint(CatapultRelease), target);
    catapult.forceMutliplier = speed;
    SceneObject& aimPoint = root.AddChild("ShotDirection");
    // AimThrow answers in world space, so the point is set as a world position although the node
    // is a child.
    aimPoint.SetPosition(aim);
    catapult.shotDirection = aimPoint;
    catapult.angularVelocityOfRockWhenStartsToFly = {-6, 0, 1.5f};

    auto& shot = root.AddChild("ShotSound", CatapultPivot).Add<AudioSource>(AudioClipRef{}, 0.8f);
    shot.minDistance = 20;
    catapult.catapultShotAudio = shot;
    catapult.catapultShotClips = CatapultShotSounds();
    auto& reload = root.AddChild("ReloadSound", CatapultWinch).Add<AudioSource>(AudioClipRef{}, 0.45f);
    reload.minDistance = 8;
    catapult.catapultReloadAudio = reload;
    catapult.catapultLoadingClips = CatapultReloadSounds();
    return catapult;
}

void AddLever(Scene& scene, const Pose& floor, CatapultController& catapult, const Vector3& winch) {
    SceneObject& root = scene.Add("CatapultLever", floor);
    AddModel(root, "Post", CatapultLeverPostMesh());
    SceneObject& handle = root.AddChild("Handle", {0, 1.2f, 0}, Euler(-12, 0, 0));
    AddModel(handle, "Bar", CatapultLeverHandleMesh());
    SceneObject& grip = handle.AddChild("Grip", {0, 1.15f, 0});
    auto& interacter = AddGrip(grip, CapsuleShape{.radius = 0.22f, .height = 0.7f}, {}, 0.012f);
    catapult.pickableInteracter = interacter;

    auto& lever = root.Add<CatapultLeverController>();
    lever.pickableInteracter = interacter;
    lever.catapultController = catapult;

    // The handle leans back by 12 degrees, which puts the grip at about 2.32 up and 0.24 behind
    // the post instead of straight above it. Rope and icon both use this point. The rope is a
    // fixed mesh in the root's space, which is why the winch is converted too.
    const Vector3 from = root.InverseTransformPoint(grip.Position());
    AddModel(root, "Rope", SaggingRopeMesh(from, root.InverseTransformPoint(winch), 0.8f));
    AddUseIcon(root, from, CatapultIcon(), catapult);
}

void AddWarHorn(Scene& scene, const Pose& floor, const std::vector<Ref<CatapultController>>& catapults,
                const Vector3& target, SpecialSoundEffects& sounds) {
    SceneObject& rack = scene.Add("WarHornRack", floor);
    AddModel(rack, "Stand", HornRackMesh(HornRackHeight));

    SceneObject& horn = rack.AddChild("WarHorn", {-0.42f, HornRackHeight, 0}, Euler(0, 90, 0));
    AddModel(horn, "Horn", WarHornMesh());
    SetTag(horn, TagType::Item);
    horn.Add<NetworkView>();
    auto& item = horn.Add<PickableItemHandleController>();
    item.pickableInteracter = AddGrip(horn, CapsuleShape{.radius = 0.2f, .height = 1}, {0, 0.08f, 0.4f}, 0.01f);
    item.mainItemTransform = horn;
    // The mouthpiece close to the fingers, the bell raised and turned aside, out of the line of sight.
    item.rightHandleOnOculusControllerPlacement = item.leftHandleOnOculusControllerPlacement =
        rack.AddChild("PoseInHand", {0, 0.05f, -0.1f}, Euler(20, 20, 0));

    auto& salva = horn.Add<SalvaHandleController>();
    salva.pickableInteracter = item.pickableInteracter;
    salva.pickableItemHandleController = item;
    salva.catapults = catapults;
    salva.soundEffect = sounds;
    salva.microphoneController = horn.Add<MicrophoneController>();

    SceneObject& mouthpiece = horn.AddChild("Mouthpiece");
    // Centred on the horn's origin and kept on a child, so that this sphere, meant for the head,
    // stays separate from the capsule that the hand grips.
    mouthpiece.Add<Collider>(SphereShape{0.3f}).SetTrigger();
    mouthpiece.Add<HeadColliderController>().salvaHandleController = salva;
    AddUseIcon(rack, {-0.42f, HornRackHeight, 0}, HornIcon(), salva);

    // Placed at the target in the scene itself, so it stays on the ground when the horn is carried
    // about.
    SceneObject& mark = scene.Add("VolleyMark", target);
    AddModel(mark, "Ring", VolleyMarkMesh(AimMarkRadius));
    mark.SetActive(false);
    salva.aimArea = mark;
}

} // namespace

void AddCatapultBattery(Scene& scene, const CatapultBatteryLayout& battery, const PlatformLayout& platform,
                        SpecialSoundEffects& sounds) {
    std::vector<Ref<CatapultController>> catapults;
    for (const Vector3& offset : battery.catapults) {
        const Vector3 foot = platform.floor.TransformPoint(offset);
        // The height is dropped so that the frame stands upright while it faces a target far
        // below.
        const Vector3 toTarget{battery.target.x - foot.x, 0, battery.target.z - foot.z};
        const Pose pose{foot, LookRotation(toTarget)};
        const Vector3 winch = pose.TransformPoint(CatapultWinch);
        CatapultController& catapult = AddCatapult(scene, {pose, winch}, battery.target);
        catapults.emplace_back(catapult);

        // On the catapult's side, facing out over the road, where a hand reaches it from the middle.
        const float side = offset.x < 0 ? -1.0f : 1.0f;
        // A catapult in the very middle counts as on the right. On a platform of radius 2.2 the
        // lever moves in from 2 to 1.75 to stay on the floor. Its place depends on the side alone,
        // so two catapults on the same side would have their levers in one spot.
        const Pose lever = platform.floor * Pose{{side * std::min(LeverReach, platform.radius - 0.45f), 0, 0.5f}};
        AddLever(scene, lever, catapult, winch);
    }
    // Always three quarters of the radius from the middle, whatever the platform's size: with a
    // radius of 4 it stands 1.8 to the left and 2.4 behind, which is 3 away.
    const Pose rack = platform.floor * Pose{{-platform.radius * 0.45f, 0, -platform.radius * 0.6f}, Euler(0, 180, 0)};
    AddWarHorn(scene, rack, catapults, battery.target, sounds);
}

} // namespace Halvesk
