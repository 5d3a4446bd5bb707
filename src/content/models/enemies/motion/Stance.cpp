/*
 * Turns stances into keys on the bones of a humanoid. ClipOfStances makes the clip and passes each
 * stance to KeyStance, which keys the trunk directly and leaves the limbs to KeyArm and KeyLeg.
 * Arms are given as angles, while legs are solved backwards from the place of the foot.
 */
#include "content/models/enemies/motion/Stance.h"

#include "content/models/enemies/HumanoidRig.h"
#include "platform/system/EnumNames.h"

namespace Halvesk {
namespace {

using namespace HumanoidBuild;

/// The angle between the sides `a` and `b` of a triangle, in degrees.
float CornerAngle(float a, float b, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give 90 degrees. The clamp keeps acos from
    // returning NaN when the sides cannot form a triangle, as when a foot is out of reach.
    return Degrees(std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)));
}

void KeyArm(AnimationClip& clip, float time, const Side& side, const ArmPose& arm) {
    // Pitch is the same for both arms; yaw and roll take the side's sign, which makes the mirror
    // image.
    clip.Pose(time, {{EnumName(side.upperArm), {-arm.forward, -side.sign * arm.inward, side.sign * arm.out}},
                     {EnumName(side.forearm), {-arm.elbow, 0, 0}},
                     {EnumName(side.grip), {arm.wrist, -side.sign * arm.wristYaw, -side.sign * arm.wristRoll}}});
}

void KeyLeg(AnimationClip& clip, float time, const Side& side, const Stance& stance, const FootPose& foot) {
    const Vector3 ankle{side.sign * (HipWidth + foot.out), AnkleHeight + foot.lift, foot.ahead};
    const Vector3 hips = Axis::Up * HipHeight + stance.hipsOffset;
    // The way from the hip joint to the ankle, seen from the turned hips, since the thigh's angles
    // are relative to them.
    const Vector3 leg = Inverse(Euler(stance.hips)) * (ankle - hips) - Axis::Right * (side.sign * HipWidth);

    const float reach = Length(leg);
    // The thigh swings forward of the straight line to the ankle by the triangle's corner at the
    // hip, and the shin folds back. Beyond full reach the corners become 0 and 180, so the leg
    // points straight at the ankle with a knee of 0.
    const float thigh = Degrees(std::atan2(-leg.z, -leg.y)) - CornerAngle(ThighLength, reach, ShinLength);
    const float knee = 180 - CornerAngle(ThighLength, ShinLength, reach);
    const float spread = Degrees(std::asin(leg.x / reach));
    // Taking off the pitch of hips, thigh and shin leaves the sole at the foot's own pitch.
    clip.Pose(time, {{EnumName(side.thigh), {thigh, 0, spread}},
                     {EnumName(side.shin), {knee, 0, 0}},
                     {EnumName(side.foot), {foot.pitch - stance.hips.x - thigh - knee, side.sign * 10, -spread}}});
}

} // namespace

void KeyStance(AnimationClip& clip, float time, const Stance& stance) {
    clip.Move(EnumName(Bone::Hips), {{time, stance.hipsOffset}});
    clip.Pose(time, {{EnumName(Bone::Hips), stance.hips},
                     {EnumName(Bone::Chest), stance.chest},
                     {EnumName(Bone::Head), stance.head}});
    const auto& [left, right] = Sides;
    KeyArm(clip, time, left, stance.leftArm);
    KeyArm(clip, time, right, stance.rightArm);
    KeyLeg(clip, time, left, stance, stance.leftFoot);
    KeyLeg(clip, time, right, stance, stance.rightFoot);
}

AnimationClip ClipOfStances(std::string name, float length, std::initializer_list<std::pair<float, Stance>> stances,
                            AnimationClip::Ending ending) {
    AnimationClip clip(std::move(name), length, ending);
    for (const auto& [time, stance] : stances) {
        KeyStance(clip, time, stance);
    }
    return clip;
}

} // namespace Halvesk
