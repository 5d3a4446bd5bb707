/*
 * Builds the tree of joints that moves a humanoid's mesh. Join files each new object under its
 * Bone, and later joints look up their parents there, so a parent must be joined before its
 * children. Girth moves shoulders and hips outwards but changes no height.
 */
#include "content/models/enemies/HumanoidRig.h"

#include "platform/system/Strings.h"

namespace Halvesk {

HumanoidRig::HumanoidRig(SceneObject& figure, float girth) {
    using namespace HumanoidBuild;
    const HumanoidRig& rig = *this;

    Join(Bone::Hips, figure, {0, HipHeight, 0});
    Join(Bone::Chest, rig[Bone::Hips], {0, 0.22f, 0});
    Join(Bone::Head, rig[Bone::Chest], {0, 1.14f, 0.16f});
    for (const Side& side : Sides) {
        Join(side.upperArm, rig[Bone::Chest], {side.sign * ShoulderWidth * girth, 0.95f, 0});
        Join(side.forearm, rig[side.upperArm], Axis::Down * UpperArmLength);
        // The turn points the grip's Y forwards and its Z down the forearm while the arm hangs.
        Join(side.grip, rig[side.forearm], Axis::Down * ForearmLength, Euler(90, 0, 0));
        Join(side.thigh, rig[Bone::Hips], {side.sign * HipWidth * girth, 0, 0});
        Join(side.shin, rig[side.thigh], Axis::Down * ThighLength);
        Join(side.foot, rig[side.shin], Axis::Down * ShinLength);
    }
    Join(Bone::Weapon, rig[Bone::RightGrip], {});
    Join(Bone::SheathedWeapon, rig[Bone::Chest], {0.5f, 1.35f, -0.66f}, Euler(0, 0, 152) * Euler(0, 90, 0));
}

std::vector<Ref<SceneObject>> HumanoidRig::UpTo(Bone last) const {
    // The end is exclusive, hence the 1: up to Head gives three joints.
    return {joints.begin(), joints.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

void HumanoidRig::Join(Bone bone, SceneObject& parent, const Vector3& position, const Quaternion& rotation) {
    joints[static_cast<std::size_t>(bone)] = &parent.AddChild(ToText(bone), position, rotation);
}

} // namespace Halvesk
