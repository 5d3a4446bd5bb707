#pragma once

#include "platform/scene/SceneObject.h"

#include <array>
#include <vector>

namespace Halvesk {

/// A humanoid's joints, in the order of its mesh's bones. At rest it stands straight, faces +Z and lets its arms hang.
/// A grip's Y runs through the fist, and its Z along the forearm.
enum class Bone {
    Hips,
    Chest,
    Head,
    LeftUpperArm,
    LeftForearm,
    RightUpperArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Weapon, ///< In the right grip.
    SheathedWeapon,
    LeftGrip,
    RightGrip,
};

/// The measures of a humanoid of size 1.
namespace HumanoidBuild {

inline constexpr float ThighLength = 0.78f;
inline constexpr float ShinLength = 0.72f;
inline constexpr float AnkleHeight = 0.2f;
inline constexpr float HipHeight = ThighLength + ShinLength + AnkleHeight;
inline constexpr float UpperArmLength = 0.72f;
inline constexpr float ForearmLength = 0.78f; ///< To the middle of the fist.
inline constexpr float Height = 3.8f;

// From the middle outwards, at girth 1.
inline constexpr float HipWidth = 0.36f;
inline constexpr float ShoulderWidth = 0.88f;

/// The middle of the skull, from the head's joint.
inline constexpr Vector3 SkullCenter{0, 0.38f, 0.08f};

/// The joints of one half of the body.
struct Side {
    float sign; ///< Of X.
    Bone upperArm, forearm, grip, thigh, shin, foot;
};

inline constexpr std::array<Side, 2> Sides{{
    {-1, Bone::LeftUpperArm, Bone::LeftForearm, Bone::LeftGrip, Bone::LeftThigh, Bone::LeftShin, Bone::LeftFoot},
    {1, Bone::RightUpperArm, Bone::RightForearm, Bone::RightGrip, Bone::RightThigh, Bone::RightShin, Bone::RightFoot},
}};

} // namespace HumanoidBuild

/// The objects that are one figure's joints, each named after its Bone.
class HumanoidRig {
public:
    /// Adds them below `figure`.
    HumanoidRig(SceneObject& figure, float girth);

    SceneObject& operator[](Bone bone) const { return *joints[static_cast<std::size_t>(bone)]; }
    /// Those from the hips to `last`, as a MeshRenderer takes them.
    std::vector<Ref<SceneObject>> UpTo(Bone last) const;

private:
    void Join(Bone bone, SceneObject& parent, const Vector3& position, const Quaternion& rotation = {});

    std::array<SceneObject*, static_cast<std::size_t>(Bone::RightGrip) + 1> joints{};
};

} // namespace Halvesk
