/*
 * Builds the clips for throwing, shooting, striking, flinching and dying. Most are lists of key
 * stances, each with its time as a share of the clip, where an empty stance means plain standing.
 * Cues are then attached at shares of the same clip, so they stay in step with the poses if its
 * length changes. Several clips borrow the same stances, and a few must begin where another ends,
 * so a change to a shared stance shows in all of its users.
 */
#include "content/models/enemies/motion/HumanoidClips.h"
#include "content/models/enemies/motion/Stance.h"
#include "coop/attacks/AttackController.h"
#include "enemies/archers/OnArrowShootAnimationEventHandler.h"
#include "enemies/axes/OrcAxeAnimationEvents.h"
#include "enemies/barrels/BarrelExploders.h"
#include "enemies/death/RagdollSwitch.h"
#include "enemies/ground/AnimationsPicker.h"
#include "enemies/ground/OrcSoundController.h"

namespace Halvesk::HumanoidClips {
namespace {

// The start of the throw and of the first attack, and the base for the other two attacks, which
// replace the right arm. The feet are as far apart here as in Released and FollowedThrough, so
// they stay planted through a blow.
constexpr Stance WoundUp{.hipsOffset = {0, -0.14f, -0.2f},
                         .hips = {0, 20, 0},
                         .chest = {-14, 25, 0},
                         .head = {4, -40, 0},
                         .leftArm = {.forward = 80, .inward = -30, .elbow = 20},
                         .rightArm = {.forward = 165, .out = 20, .elbow = 80, .wrist = 0},
                         .leftFoot = {.ahead = 0.55f},
                         .rightFoot = {.ahead = -0.5f}};

// Passed through on the way down: the right arm goes from 165 degrees forward to 130 here and 65
// at the end, while the elbow opens from 80 to 15.
constexpr Stance Released{.hipsOffset = {0, -0.18f, 0.1f},
                          .hips = {4, 0, 0},
                          .chest = {10, -5, 0},
                          .head = {-14, 5, 0},
                          .leftArm = {.forward = 15, .elbow = 60},
                          .rightArm = {.forward = 130, .out = 6, .elbow = 15, .wrist = 35},
                          .leftFoot = {.ahead = 0.55f},
                          .rightFoot = {.ahead = -0.5f}};

// Throw ends in this stance and DrawSword begins in it, which lets one follow the other without a
// jump. The head turns against the trunk to keep the eyes on the target: hips and chest pitch by 8
// + 26 = 34 degrees, and the head takes back 28.
constexpr Stance FollowedThrough{.hipsOffset = {0, -0.28f, 0.25f},
                                 .hips = {8, -12, 0},
                                 .chest = {26, -22, 0},
                                 .head = {-28, 30, 0},
                                 .leftArm = {.forward = -25, .out = 25, .elbow = 50},
                                 .rightArm = {.forward = 65, .out = 5, .inward = 5, .elbow = 15, .wrist = 50},
                                 .leftFoot = {.ahead = 0.55f},
                                 .rightFoot = {.lift = 0.15f, .ahead = -0.5f, .pitch = 30}};

/// Side on to the target, with the bow held out towards it.
constexpr Stance WithBowRaised(const ArmPose& drawingArm) {
    // Hips and chest turn 40 degrees each and the head turns back 72, which leaves the face about
    // 8 degrees off straight ahead. The drawing arm is the one part that differs between callers,
    // so the body holds still while the string is pulled and let go.
    return {.hipsOffset = {0, -0.12f, 0},
            .hips = {0, 40, 0},
            .chest = {0, 40, 0},
            .head = {0, -72, 0},
            .leftArm = {.forward = 94, .out = 0, .inward = -56, .elbow = 0, .wrist = 4, .wristYaw = -24},
            .rightArm = drawingArm,
            .leftFoot = {.out = -0.1f, .ahead = 0.55f},
            .rightFoot = {.out = -0.05f, .ahead = -0.5f}};
}

// Serves both for the sword on the back and for the next arrow.
constexpr Stance ReachingBehind{.chest = {4, 12, 0},
                                .head = {-4, -10, 0},
                                .leftArm = {.forward = 30, .elbow = 45},
                                .rightArm = {.forward = 160, .out = 5, .elbow = 105, .wrist = 60}};

// The blow lands at 0.52, about 0.62 s in, just before the weapon reaches the end of its swing at
// 0.55. The name is also the state's name and, once hashed, the trigger that HumanoidGraph listens
// for, so renaming a clip renames its trigger.
AnimationClip Strike(std::string name, const Stance& raised, const Stance& struck, bool isFullBlow) {
    AnimationClip clip = ClipOfStances(std::move(name), 1.2f, {{0, {}}, {0.38f, raised}, {0.55f, struck}, {1, {}}});
    if (isFullBlow) {
        clip.Call<&AnimEventAttackWraper::DealDamage>(0.52f);
    } else {
        clip.Call<&AnimEventAttackWraper::DealHalfDamage>(0.52f);
    }
    // Comes before the clip's end, where the graph goes back to Stand.
    return clip.Call<&AnimationsPicker::DrawAttackAnim>(0.92f);
}

/// `landing` is the moment at which the body comes down on the ground.
AnimationClip WithDeathCues(AnimationClip clip, float landing) {
    // The gait clips switch these two sounds on as they loop, so dying has to silence them, and
    // does so almost at once. The landing share must match the key at which the body lies down, or
    // the cue is heard too early or too late.
    return clip.Call<&OrcSoundController::SetActiveWalkSound>(0.01f, false)
        .Call<&OrcSoundController::SetRunSoundMaxDistance>(0.01f, 0.0f)
        .Call<&RagdollSwitch::Collapse>(0.04f)
        .Call<&BarrelOnHitGroundExploder::OnHitGround>(landing);
}

} // namespace

// The axe flies at 0.7, the same share as the Released key, 0.56 s in. The last key is not a
// standing one, because DrawSword picks the motion up from there.
AnimationClip Throw() {
    return ClipOfStances("Throw", 0.8f, {{0, {}}, {0.5f, WoundUp}, {0.7f, Released}, {0.92f, FollowedThrough}})
        .Call<&OrcSoundController::PlayRoarSound>(0.05f)
        .Call<&OrcAxeAnimationEvents::StartAxeFly>(0.7f);
}

AnimationClip DrawSword() {
    // The sword appears at 0.5, the moment the hand is behind the back.
    return ClipOfStances("DrawSword", 0.833f, {{0, FollowedThrough}, {0.5f, ReachingBehind}, {1, {}}})
        .Call<&OrcAxeAnimationEvents::ActivateSwordFromBackAfterThrowingAxe>(0.5f);
}

AnimationClip Shoot() {
    Stance nocking = WithBowRaised({.forward = 4, .out = 90, .inward = 140, .elbow = 30});
    // While the arrow is being set on the string the bow is held lower and with a bent elbow; the
    // other stances keep the straight arm of WithBowRaised.
    nocking.leftArm = {.forward = 60, .out = 0, .inward = -25, .elbow = 35, .wrist = 5, .wristYaw = -45};
    const Stance drawn = WithBowRaised({.forward = 10, .out = 94, .inward = 88, .elbow = 104});
    const Stance loosed = WithBowRaised({.forward = 10, .out = 98, .inward = 35, .elbow = 95});

    using Cues = OnArrowShootAnimationEventHandler;
    // The drawn stance is keyed twice to hold the aim from 1.65 s to 2.22 s. The arrow leaves at
    // the end of that hold, and the hand springs back within the next 0.12 s. FinishShooting at
    // 0.9 has to stay ahead of 0.91, where HumanoidGraph may already leave for Run.
    return ClipOfStances("Shoot", 3,
                         {{0, {}},
                          {0.14f, ReachingBehind},
                          {0.32f, nocking},
                          {0.55f, drawn},
                          {0.74f, drawn},
                          {0.78f, loosed},
                          {0.86f, loosed},
                          {1, {}}})
        .Call<&Cues::DrawArrow>(0.14f)
        .Call<&Cues::AimToTarget>(0.32f)
        .Call<&Cues::ShootArrow>(0.74f)
        .Call<&Cues::FinishShooting>(0.9f);
}

// The second attack sweeps sideways and the third stabs. Each copies a shared stance and replaces
// the whole right arm, so a field that is not named falls back to the ArmPose default and not to
// the value in the copied stance. The third deals half damage.
std::array<AnimationClip, 3> Attacks() {
    Stance swungBack = WoundUp;
    swungBack.rightArm = {.forward = 0, .out = 80, .inward = -20, .elbow = 50};
    Stance swungAcross = FollowedThrough;
    swungAcross.rightArm = {.forward = 0, .out = 80, .inward = 90, .elbow = 15, .wrist = 55};

    Stance drawnBack = WoundUp;
    drawnBack.rightArm = {.forward = -45, .out = 20, .inward = 30, .elbow = 110, .wrist = 60};
    Stance thrust = FollowedThrough;
    thrust.rightArm = {.forward = 105, .out = 0, .inward = -25, .elbow = 5, .wrist = 75};

    return {Strike("Attack1", WoundUp, FollowedThrough, true), Strike("Attack2", swungBack, swungAcross, true),
            Strike("Attack3", drawnBack, thrust, false)};
}

AnimationClip Flinch() {
    // Played on a layer that adds to the body's pose, so the angles start and end at zero and
    // leave nothing behind. No leg is keyed, which lets the steps beneath go on. The peak comes
    // about 0.1 s after the hit.
    AnimationClip clip("Flinch", 0.45f);
    for (const auto& [bone, angles] : {std::pair{"Chest", Vector3{-26, 14, 5}},
                                       {"Head", {-18, -10, 0}},
                                       {"LeftUpperArm", {-15, 0, -30}},
                                       {"RightUpperArm", {-15, 0, 25}}}) {
        clip.Rotate(bone, {{0, {}}, {0.22f, angles}, {1, {}}});
    }
    return clip;
}

AnimationClip FallOnFace() {
    // The first key of the fall, at 0.1: there is no standing key before it, and the graph's fade
    // brings the body here from whatever it was doing.
    constexpr Stance struck{.hipsOffset = {0, -0.1f, 0.1f},
                            .chest = {-22, 10, 0},
                            .head = {-25, 0, 8},
                            .leftArm = {.forward = 40, .out = 45},
                            .rightArm = {.forward = 50, .out = 40}};
    constexpr Stance kneeling{.hipsOffset = {0, -0.78f, 0.35f},
                              .hips = {10, 0, 0},
                              .chest = {14, -8, 4},
                              .head = {18, 0, 0},
                              .leftArm = {.forward = 15, .elbow = 15},
                              .rightArm = {.forward = 20, .out = 25, .elbow = 30},
                              .leftFoot = {.lift = 0.15f, .ahead = -0.3f, .pitch = 80},
                              .rightFoot = {.lift = 0.15f, .ahead = -0.4f, .pitch = 80}};
    constexpr Stance lying{.hipsOffset = {0, -1.3f, 0.95f},
                           .hips = {86, 0, 0},
                           .chest = {3, 0, 6},
                           .head = {-22, 55, 0},
                           .leftArm = {.forward = 20, .out = 40, .elbow = 5},
                           .rightArm = {.forward = -8, .out = 135, .elbow = 5, .wrist = 85},
                           .leftFoot = {.out = 0.25f, .lift = 0.1f, .ahead = -0.52f, .pitch = 140},
                           .rightFoot = {.lift = 0.15f, .ahead = -0.52f, .pitch = 150}};
    // A small bounce after landing: the hips rise from -1.3 to -1.23 and the chest tips from 3 to
    // -4 degrees, then both settle back into lying.
    Stance rebounding = lying;
    rebounding.hipsOffset.y += 0.07f;
    rebounding.chest.x -= 7;
    return WithDeathCues(
        ClipOfStances("FallOnFace", 1.2f,
                      {{0.1f, struck}, {0.42f, kneeling}, {0.74f, lying}, {0.85f, rebounding}, {1, lying}}),
        0.74f);
}

AnimationClip FallOnBack() {
    constexpr Stance flying{.hipsOffset = {0, 0.1f, -0.9f},
                            .hips = {-45, 0, 0},
                            .chest = {12, 0, 0},
                            .head = {20, 0, 0},
                            .leftArm = {.forward = 85, .out = 30},
                            .rightArm = {.forward = 100, .out = 30},
                            .leftFoot = {.lift = 0.9f, .ahead = 0.3f, .pitch = -30},
                            .rightFoot = {.lift = 0.6f, .ahead = 0.1f, .pitch = -20}};
    constexpr Stance lying{.hipsOffset = {0, -1.28f, -1.8f},
                           .hips = {-86, 0, 0},
                           .chest = {0, 0, -5},
                           .head = {-14, -30, 0},
                           .leftArm = {.forward = -14, .out = 70, .elbow = 10},
                           .rightArm = {.forward = -14, .out = 55, .elbow = 5, .wrist = 85},
                           .leftFoot = {.out = 0.3f, .ahead = -0.35f, .pitch = -65},
                           .rightFoot = {.out = 0.15f, .ahead = -0.6f, .pitch = -30}};
    // The back touches down at 0.65 with the feet still in the air, and they drop during the rest
    // of the clip.
    Stance landing = lying;
    landing.leftFoot.lift = 0.7f;
    landing.rightFoot.lift = 0.5f;
    return WithDeathCues(ClipOfStances("FallOnBack", 1, {{0, {}}, {0.3f, flying}, {0.65f, landing}, {1, lying}}),
                         0.65f);
}

} // namespace Halvesk::HumanoidClips
