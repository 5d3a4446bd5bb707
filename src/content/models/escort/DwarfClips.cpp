/*
 * Describes how an escorted dwarf moves, as one animator graph. Its steps come from gaits and its
 * still poses from stances, and both become clips on the body layer. Blocking and shouting sit on
 * a second layer that adds its turns to the body, so a dwarf can do either while it runs or
 * stands. The controller's flags choose the body's state, and its triggers start the reactions.
 * The graph is built once and then shared.
 */
#include "content/models/enemies/motion/Gait.h"
#include "content/models/enemies/motion/Stance.h"
#include "content/models/escort/DwarfModel.h"
#include "coop/escort/dwarfs/DwarfAnimatorController.h"
#include "coop/escort/dwarfs/DwarfsSoundController.h"

namespace Halvesk {
namespace {

using Flags = DwarfAnimatorController;

/// A dwarf's jog behind its shield, for a figure of size 1: short, quick steps.
constexpr Gait ShieldJog{.groundSpeed = 4,
                         .cycleTime = 0.62f,
                         .groundShare = 0.45f,
                         .footLift = 0.4f,
                         .crouch = 0.16f,
                         .bounce = -0.06f,
                         .lean = 14,
                         .armSwing = 22,
                         .elbow = 70};

// Each foot is down for 0.56 of the cycle, so their times on the ground overlap, as in a walk. The
// 0.45 of ShieldJog leaves moments with both in the air. One cycle here covers 2.6 times 0.9 =
// 2.34.
constexpr Gait Marching{.groundSpeed = 2.6f,
                        .cycleTime = 0.9f,
                        .groundShare = 0.56f,
                        .footLift = 0.24f,
                        .crouch = 0.12f,
                        .bounce = 0.05f,
                        .lean = 8,
                        .armSwing = 16,
                        .elbow = 40};

/// Backwards, still facing the enemy behind the shield.
constexpr Gait BackingUp{.groundSpeed = -2.4f,
                         .cycleTime = 0.8f,
                         .groundShare = 0.55f,
                         .footLift = 0.22f,
                         .crouch = 0.2f,
                         .bounce = 0.03f,
                         .lean = 6,
                         .armSwing = 6,
                         .elbow = 60};

/// Steps on the spot while the body turns.
constexpr Gait Treading{.groundSpeed = 0.5f,
                        .cycleTime = 0.7f,
                        .groundShare = 0.5f,
                        .footLift = 0.22f,
                        .crouch = 0.14f,
                        .bounce = 0.03f,
                        .lean = 6,
                        .armSwing = 8,
                        .elbow = 60};

constexpr ArmPose ShieldUp{.forward = 58, .out = 12, .inward = 50, .elbow = 78};
constexpr ArmPose WeaponReady{.forward = 70, .out = 22, .inward = -10, .elbow = 95, .wrist = 10, .wristRoll = 20};

// The footfalls are half a cycle apart, and the armour sounds midway between them. The two turning
// clips don't pass through here, so they carry no step sounds.
AnimationClip WithSteps(AnimationClip clip) {
    return clip.Call<&DwarfAnimSoundCaller::PlayWalkSound>(0.02f)
        .Call<&DwarfAnimSoundCaller::PlayWalkSound>(0.52f)
        .Call<&DwarfAnimSoundCaller::PlayeArmorWalkSound>(0.27f);
}

AnimationClip ShieldIdle() {
    constexpr Stance braced{.hipsOffset = {0, -0.22f, 0},
                            .chest = {14, -8, 0},
                            .head = {-14, 6, 0},
                            .leftArm = ShieldUp,
                            .rightArm = WeaponReady,
                            .leftFoot = {.out = 0.12f, .ahead = 0.42f},
                            .rightFoot = {.out = 0.1f, .ahead = -0.4f}};
    // Breathing is a copy of the same stance, sunk by 0.04 and with the chest bent 3 degrees
    // further. The feet keep their places in both, so they don't slide as the loop goes round.
    Stance breathing = braced;
    breathing.hipsOffset.y -= 0.04f;
    breathing.chest.x += 3;
    return ClipOfStances("ShieldIdle", 2.2f, {{0, braced}, {0.5f, breathing}}, AnimationClip::Loops);
}

AnimationClip Idle() {
    constexpr Stance easy{.hipsOffset = {0, -0.06f, 0},
                          .chest = {6, 0, 0},
                          .head = {-6, 0, 0},
                          .leftArm = {.forward = 22, .out = 16, .inward = 30, .elbow = 55},
                          .rightArm = {.forward = 12, .out = 16, .elbow = 40, .wristRoll = 20},
                          .leftFoot = {.out = 0.12f, .ahead = 0.12f},
                          .rightFoot = {.out = 0.12f, .ahead = -0.1f}};
    Stance breathing = easy;
    breathing.chest.x += 4;
    // The head also turns by 14 degrees, so the dwarf glances aside and back in each loop.
    breathing.head.y = 14;
    return ClipOfStances("Idle", 2.6f, {{0, easy}, {0.5f, breathing}}, AnimationClip::Loops);
}

AnimationClip Kneel() {
    constexpr Stance kneeling{.hipsOffset = {0, -0.95f, -0.1f},
                              .hips = {10, 0, 0},
                              .chest = {28, 0, 4},
                              .head = {-4, 0, 0},
                              .leftArm = {.forward = 30, .out = 10, .inward = 35, .elbow = 50},
                              .rightArm = {.forward = 6, .out = 24, .elbow = 20},
                              .leftFoot = {.out = 0.1f, .ahead = 0.55f},
                              .rightFoot = {.out = 0.1f, .lift = 0.05f, .ahead = -0.7f, .pitch = 70}};
    // Starts from the default stance, is down at 0.6 times 1.4 = 0.84, and holds that pose to the
    // end. Unlike the idle clips it isn't marked as looping, since a loop would make the dwarf
    // kneel over and over.
    return ClipOfStances("Kneel", 1.4f, {{0, {}}, {0.6f, kneeling}, {1, kneeling}});
}

/// These two add to whatever the body plays.
AnimationClip Block() {
    AnimationClip clip("Block", 0.5f);
    for (const auto& [bone, angles] : {std::pair{"Chest", Vector3{-14, 8, 0}},
                                       {"Head", {-10, -6, 0}},
                                       {"LeftUpperArm", {18, 0, 6}},
                                       {"LeftForearm", {-12, 0, 0}}}) {
        // Zero at both ends, so the added turn leaves nothing behind. The peak comes early, at
        // 0.18 times 0.5 = 0.09, which gives a sharp knock and a slower recovery.
        clip.Rotate(bone, {{0, {}}, {0.18f, angles}, {1, {}}});
    }
    return clip.Call<&DwarfAnimSoundCaller::PlayShieldImpactSound>(0.04f);
}

AnimationClip Shout() {
    AnimationClip clip("ShoutOut", 1.1f);
    for (const auto& [bone, angles] : {std::pair{"Chest", Vector3{-10, 0, 0}},
                                       {"Head", {-28, 0, 0}},
                                       {"RightUpperArm", {-70, 0, 10}},
                                       {"RightForearm", {30, 0, 0}}}) {
        // The raised arm and the thrown-back head are held from 0.25 to 0.7 of the clip, then
        // return to zero.
        clip.Rotate(bone, {{0, {}}, {0.25f, angles}, {0.7f, angles}, {1, {}}});
    }
    return clip;
}

AnimatorGraphRef BuildDwarfGraph() {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State(Idle());
    // This state takes its name from the controller's constant, but the transition below spells
    // out "Shield_Run", so the two must stay equal.
    body.State(Flags::shieldRunName, WithSteps(GaitClip("Shield_Run", ShieldJog, true)))
        .SpeedFrom(Flags::speedMultiplier);
    body.State(WithSteps(GaitClip("Walk", Marching, true))).SpeedFrom(Flags::speedMultiplier);
    body.State(ShieldIdle());
    body.State(WithSteps(GaitClip("RunningBack", BackingUp, true)));
    body.State(GaitClip("RotatingLeft", Treading, true));
    body.State(GaitClip("RotatingRight", Treading, true));
    body.State(Kneel()).SpeedFrom(Flags::kneelingSpeedAnimatorShash);

    // Kneeling wins: every other transition on this layer is barred while its flag is set. Nothing
    // ranks the flags in the list below against each other.
    body.FromAny("Kneel").When(Flags::isKneeling).Fade(0.3f);
    for (const auto& [state, flag] : {std::pair{"Shield_Run", Flags::isRunning},
                                      {"ShieldIdle", Flags::isBlockIdling},
                                      {"RunningBack", Flags::isRunningBack},
                                      {"RotatingLeft", Flags::isRotatingLeft},
                                      {"RotatingRight", Flags::isRotatingRight},
                                      {"Idle", Flags::isIdling}}) {
        body.FromAny(state).When(flag).Unless(Flags::isKneeling).Fade(0.2f);
    }
    // Walking has one more condition than the states in the list: if walking and running are both
    // set, running wins.
    body.FromAny("Walk").When(Flags::isWalking).Unless(Flags::isRunning).Unless(Flags::isKneeling).Fade(0.2f);

    AnimatorLayer& reactions = graph.AddLayer(AnimatorLayer::Adds);
    reactions.State("Steady");
    reactions.State(Block());
    reactions.State(Shout());
    // Both reactions start from Steady alone, so a block and a shout can't cut into each other;
    // one has to end first.
    reactions.Transition("Steady", "Block").On(Flags::blockImpact).Fade(0.02f);
    reactions.Transition("Block", "Steady").After();
    reactions.Transition("Steady", "ShoutOut").On(Flags::shout);
    reactions.Transition("ShoutOut", "Steady").After();

    // With both speeds at 1, the clips play at their own pace until other values are set.
    graph.SetDefault(Flags::speedMultiplier, 1);
    graph.SetDefault(Flags::kneelingSpeedAnimatorShash, 1);
    return graph.Build();
}

} // namespace

AnimatorGraphRef DwarfGraph() {
    static const AnimatorGraphRef graph = BuildDwarfGraph();
    return graph;
}

} // namespace Halvesk
