/*
 * Builds the clips of a humanoid that stands about, gives commands, provokes or celebrates. A
 * handful of arm poses are combined into pairs of stances, and one shared rhythm swings between
 * the two, so a new gesture needs little more than two poses. The cues are added last, in one
 * place for each group, which gives all clips of a group the same timing.
 */
#include "content/models/enemies/motion/HumanoidClips.h"
#include "content/models/enemies/motion/Stance.h"
#include "enemies/ground/AnimationsPicker.h"
#include "enemies/ground/OrcSoundController.h"
#include "enemies/ground/OrcVoiceEffects.h"

namespace Halvesk::HumanoidClips {
namespace {

// These poses fit either arm, as the angles are measured outwards and inwards from the body.
constexpr ArmPose Aloft{.forward = 165, .out = 22, .elbow = 10, .wrist = 60};
constexpr ArmPose Cocked{.forward = 95, .out = 30, .elbow = 95};
constexpr ArmPose Spread{.forward = 20, .out = 70, .elbow = 30};
constexpr ArmPose OnChest{.forward = 40, .out = 45, .inward = 45, .elbow = 115};
constexpr ArmPose Pointing{.forward = 95, .out = 5, .elbow = 5, .wrist = 70};
constexpr Vector3 ThrownBack{-14, 0, 0};

/// Goes twice from one stance to the other, and back to standing.
AnimationClip Gesture(std::string name, const Stance& first, const Stance& second) {
    // At 1.8 s the four stances fall at 0.36, 0.72, 1.04 and 1.4 s. Standing at both ends lets the
    // clip start from Stand and return to it.
    return ClipOfStances(std::move(name), 1.8f,
                         {{0, {}}, {0.2f, first}, {0.4f, second}, {0.58f, first}, {0.78f, second}, {1, {}}});
}

// The two stances swap arms, so the fists strike in turn. The name is passed in because the same
// motion serves as a provocation and as a celebration, each with its own trigger.
AnimationClip ChestBeating(std::string name) {
    return Gesture(std::move(name), {.chest = ThrownBack, .leftArm = OnChest, .rightArm = Spread},
                   {.chest = ThrownBack, .leftArm = Spread, .rightArm = OnChest});
}

AnimationClip Bellowing(std::string name) {
    return Gesture(std::move(name), {.chest = ThrownBack, .head = {-22, 0, 0}, .leftArm = Spread, .rightArm = Spread},
                   {.hipsOffset = {0, -0.3f, 0}, .chest = {28, 0, 0}, .head = {-30, 0, 0}, .leftArm = Spread});
}

} // namespace

AnimationClip Stand() {
    const Stance breathingIn{.hipsOffset = {0, -0.05f, 0}, .chest = {5, 0, 0}, .head = {-6, 0, 0}};
    // There is no key at 1: the loop itself leads from the breath at 0.5 back to the start.
    return ClipOfStances("Stand", 1.6f, {{0, {}}, {0.5f, breathingIn}}, AnimationClip::Loops);
}

AnimationClip Command() {
    // The head sweeps 25 degrees to either side, and the cue comes 2.85 s into each round.
    return ClipOfStances("Command", 3, {{0, {.head = {-10, -25, 0}}}, {0.5f, {.head = {-10, 25, 0}}}},
                         AnimationClip::Loops)
        .Call<&AnimationsPicker::DrawCaptainAnim>(0.95f);
}

std::array<AnimationClip, 3> Provocations() {
    std::array clips{Gesture("GivingOrder", {.rightArm = Aloft}, {.chest = {14, -20, 0}, .rightArm = Pointing}),
                     Bellowing("Taunt"), ChestBeating("ChestHitting")};
    // Taken by reference, so that the cue lands on the clips that are returned and not on copies.
    for (AnimationClip& clip : clips) {
        clip.Call<&OrcSoundController::PlayRoarSound>(0.15f);
    }
    return clips;
}

std::array<AnimationClip, 5> Celebrations() {
    // From this crouch to the leap the hips rise by 0.95, from -0.45 to 0.5.
    const Stance crouched{.hipsOffset = {0, -0.45f, 0}, .leftArm = Cocked, .rightArm = Cocked};
    const Stance leaping{.hipsOffset = {0, 0.5f, 0},
                         .chest = ThrownBack,
                         .leftArm = Aloft,
                         .rightArm = Aloft,
                         .leftFoot = {.lift = 0.6f, .pitch = 30},
                         .rightFoot = {.lift = 0.6f, .pitch = 30}};
    std::array clips{Gesture("Celebrating1", {.rightArm = Cocked}, {.chest = ThrownBack, .rightArm = Aloft}),
                     Gesture("Celebrating2", crouched, leaping),
                     Gesture("Celebrating3",
                             {.chest = {0, 0, 10}, .leftArm = Aloft, .rightArm = Cocked, .leftFoot = {.lift = 0.5f}},
                             {.chest = {0, 0, -10}, .leftArm = Cocked, .rightArm = Aloft, .rightFoot = {.lift = 0.5f}}),
                     ChestBeating("Celebrating4"), Bellowing("Celebrating5")};
    for (AnimationClip& clip : clips) {
        clip.Call<&OrcCelebrateSoundPlayer::OnCelebrateGruntAnimationEvent>(0.35f)
            .Call<&AnimationsPicker::OnCelebrationFinishedAnimationEvent>(0.95f);
    }
    return clips;
}

} // namespace Halvesk::HumanoidClips
