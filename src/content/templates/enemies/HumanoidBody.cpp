/*
 * Builds what a humanoid shows, what an arrow can strike on it and what takes over at its death.
 * AddHumanoidBody starts the animator and skins the mesh to the rig, then hands over to
 * AddColliders and AddDeathEffects. BodyPartShapes serves twice: for the colliders on the live rig
 * and, much thinner, for the loose bones of a skeleton's heap. Animator, EnemyRenderers and
 * DeathAnimAdjuster go into the shared OrcReferences. AddHumanoidFreezing reads EnemyRenderers
 * from there, so the body has to be built first.
 */
#include "archery/hits/BodyMarkers.h"
#include "archery/hits/HealthStateController.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/enemies/EnemyWeapons.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "coop/waves/DissapearOnWaveEnd.h"
#include "enemies/death/DeathAnimAdjuster.h"
#include "enemies/death/RagdollStateController.h"
#include "enemies/death/RagdollSwitch.h"
#include "enemies/ground/OrcBodyPartCollidersDisabler.h"
#include "enemies/ground/OrcReferenceSetter.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

struct BodyPartShape {
    Bone bone;
    Shape shape;
    Vector3 center;
};

/// What an arrow can hit, a little fuller than what is seen.
std::vector<BodyPartShape> BodyPartShapes(float girth) {
    using namespace HumanoidBuild;
    // The capsule is centred half way down the bone: a length of 1 gives a capsule length of 1.3
    // centred 0.5 below the joint. Girth widens a limb but does not lengthen it.
    const auto limb = [girth](Bone bone, float length) {
        return BodyPartShape{bone, CapsuleShape{0.3f * girth, length + 0.3f}, Axis::Down * (length / 2)};
    };

    std::vector<BodyPartShape> parts{{Bone::Hips, BoxShape{{1.3f * girth, 0.65f, 0.9f}}, {}},
                                     {Bone::Chest, BoxShape{{1.5f * girth, 1.1f, 1}}, {0, 0.55f, 0}},
                                     {Bone::Head, SphereShape{0.5f}, SkullCenter}};
    for (const Side& side : Sides) {
        parts.push_back(limb(side.upperArm, UpperArmLength));
        parts.push_back(limb(side.forearm, ForearmLength));
        parts.push_back(limb(side.thigh, ThighLength));
        parts.push_back(limb(side.shin, ShinLength));
    }
    return parts;
}

// The trigger on the root is multiplied by the size by hand, while the shapes on the bones are
// passed unscaled. At size 2 the capsule gets radius 2.7 and length 10, centred at 0, 4, 0.4.
void AddColliders(const HumanoidAssembly& humanoid) {
    SceneObject& root = humanoid.root;
    const HumanoidLook& look = humanoid.kind.look;
    AddBodyTrigger(root, CapsuleShape{1.35f * look.size, 5 * look.size}, Vector3{0, 2, 0.2f} * look.size);

    // Gathers the colliders of the body parts and of the shield, so that they can be switched off
    // together. The trigger on the root is not in this list.
    auto& disabler = root.Add<OrcBodyPartCollidersDisabler>();
    const auto addPart = [&](SceneObject& part, const Shape& shape, const Vector3& center, TagType tag) {
        disabler.bodyPartColliders.emplace_back(AddBodyPart(part, shape, center, tag));
    };
    for (const auto& [bone, shape, center] : BodyPartShapes(look.girth)) {
        addPart(humanoid.rig[bone], shape, center, humanoid.kind.IsSkeleton() ? TagType::Skeleton : TagType::Blood);
    }
    // The thin square stands in for the shield: its edges lie 0.85 of ShieldRadius from the centre
    // and its corners about 1.2. It is tagged Item on a skeleton too, unlike the bones.
    if (look.hasShield) {
        const float width = ShieldRadius * 1.7f;
        addPart(humanoid.rig[Bone::LeftForearm].AddChild("Shield", ShieldCenter), BoxShape{{0.2f, width, width}}, {},
                TagType::Item);
    }

    SceneObject& head = humanoid.rig[Bone::Head];
    head.Add<HeadshotController>();
    head.Add<ArrowAttachmentPoint>().attachmentPoints = {head.AddChild("Skull", HumanoidBuild::SkullCenter)};
}

/// The same mesh on loose bones, which tumble into a heap.
MeshRenderer& AddBoneHeap(const HumanoidAssembly& humanoid, MeshRenderer& body) {
    // The heap hangs from the root and not from the rig, so it needs the humanoid's size set on
    // it. It starts inactive, and the RagdollSwitch below is given both renderers to change from
    // one to the other.
    SceneObject& heap = humanoid.root.AddChild("BoneHeap");
    heap.SetActive(false);
    heap.SetLocalScale(humanoid.kind.look.size);
    MeshRenderer& renderer = humanoid.model.AddTo(heap);
    renderer.reach = 12;

    RandomSource scatter;
    // A fixed girth of 0.4, whatever the look says, gives bare bones: a limb's radius becomes
    // 0.12.
    const std::vector<BodyPartShape> parts = BodyPartShapes(0.4f);
    // One loose bone for each index from 0 up to and including Weapon, in the order of Bone. The
    // order must hold, because the renderer's bones are looked up by Bone value below.
    for (int index = 0; index <= static_cast<int>(Bone::Weapon); ++index) {
        SceneObject& bone = heap.AddChild("LooseBone");
        bone.SetLayer(LayerType::bodyPart);
        auto& loose = bone.Add<RigidBody>();
        loose.velocity = Flat(scatter.InsideUnitSphere()) * 1.6f;
        loose.angularVelocity = scatter.InsideUnitSphere() * 5;
        loose.angularDrag = 2;
        renderer.bones.emplace_back(bone);

        // The collider sits on a child so that it can be on the ragdoll layer while the bone
        // itself stays on bodyPart.
        SceneObject& solid = bone.AddChild("Solid");
        solid.SetLayer(LayerType::ragdoll);
        SetTag(solid, TagType::Skeleton);
        // Bones that BodyPartShapes does not list have no entry to find. The weapon then gets a
        // long box and the others a small one, so no bone is left without a collider.
        const auto part = std::ranges::find(parts, static_cast<Bone>(index), &BodyPartShape::bone);
        if (part != parts.end()) {
            solid.Add<Collider>(part->shape, part->center);
        } else if (static_cast<Bone>(index) == Bone::Weapon) {
            solid.Add<Collider>(BoxShape{{0.15f, 1.9f, 0.4f}}, Axis::Up * 0.65f);
        } else {
            solid.Add<Collider>(BoxShape{{0.25f, 0.25f, 0.55f}}, Vector3{0, -0.08f, 0.15f});
        }
    }

    auto& state = heap.Add<RagdollStateController>();
    // This cast index works only because the loop above added the bones in the order of Bone,
    // without gaps.
    state.inertiaRigidbody = renderer.bones[static_cast<std::size_t>(Bone::Head)]->Get<RigidBody>();
    state.inertiaForce = 2;

    heap.Add<DissapearOnWaveEnd>().bodyDissapearController = humanoid.Part();

    auto& collapse = humanoid.figure.Add<RagdollSwitch>();
    collapse.animated = body;
    collapse.ragdoll = renderer;
    return renderer;
}

// The probe starts 2 above the root and its mask holds the terrain layer alone, so the body's own
// colliders, which are on bodyPart, do not count as ground. It is the whole root that gets turned.
void AddDeathEffects(const HumanoidAssembly& humanoid) {
    auto& adjuster = humanoid.root.AddChild("GroundProbe", Axis::Up * 2).Add<DeathAnimAdjuster>();
    adjuster.transformToRotate = humanoid.root;
    adjuster.layerMask = LayerMask::Of(LayerType::terrain);
    humanoid.references.DeathAnimAdjuster = adjuster;
}

} // namespace

// Sets the layer and tag of the root itself, replacing what was there. The tag is Blood even for a
// skeleton, whose separate parts are tagged Skeleton by AddColliders.
void AddBodyTrigger(SceneObject& root, const Shape& shape, const Vector3& center) {
    root.SetLayer(LayerType::bodyPart);
    SetTag(root, TagType::Blood);
    root.Add<RigidBody>(RigidBody::Kinematic);
    root.Add<Collider>(shape, center).SetTrigger();
}

// Returns the new collider so that the caller can keep it, as AddColliders does for its disabler.
// The layer and tag belong to the object, so a part that needs another tag needs an object of its
// own, as the shield has.
Collider& AddBodyPart(SceneObject& part, const Shape& shape, const Vector3& center, TagType tag) {
    part.SetLayer(LayerType::bodyPart);
    SetTag(part, tag);
    return part.Add<Collider>(shape, center);
}

void AddHumanoidBody(const HumanoidAssembly& humanoid) {
    // A graph already set on the assembly wins; otherwise one is made from the tread and from
    // whether a shield is carried.
    auto& animator = humanoid.figure.Add<Animator>(
        humanoid.graph ? humanoid.graph : HumanoidGraph(humanoid.kind.tread, humanoid.kind.look.hasShield));
    animator.speed = humanoid.kind.pace;

    MeshRenderer& body = humanoid.model.AddTo(humanoid.rig[Bone::Hips]);
    body.SetMaterial(PlainEnemyMaterial());
    body.bones = humanoid.rig.UpTo(Bone::SheathedWeapon);
    auto& renderers = humanoid.root.Add<EnemyRenderers>();
    renderers.bodyRenderers = {body};
    if (humanoid.kind.IsSkeleton()) {
        renderers.skinRenderers = {AddBoneHeap(humanoid, body)};
    }

    OrcReferences& references = humanoid.references;
    references.Animator = animator;
    references.EnemyRenderers = renderers;
    // The mesh was added to the hips above, so this single entry covers it.
    references.ObjectsToDisable = {humanoid.rig[Bone::Hips]};

    AddColliders(humanoid);
    AddDeathEffects(humanoid);
}

} // namespace Halvesk
