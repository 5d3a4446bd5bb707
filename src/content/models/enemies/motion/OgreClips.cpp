/*
 * Builds the animation graphs of the troll and the giant troll from key stances and a lumbering
 * gait. The clip functions place poses at shares of the clip's length, from 0 to 1, and hang
 * gameplay and sound calls on the same scale, so that each call meets its pose. The Build
 * functions make states of these clips and join them by transitions that read flags. TrollGraph
 * and GiantTrollGraph build their graph at the first call and hand out that same one afterwards.
 */
#include "content/models/enemies/motion/OgreClips.h"

#include "content/models/enemies/motion/HumanoidClips.h"
#include "content/models/enemies/motion/Stance.h"
#include "enemies/giants/GiantTrollStateController.h"
#include "enemies/giants/GiantTrollThrowController.h"
#include "enemies/ground/OrcVoiceEffects.h"
#include "enemies/trolls/TrollAnimatorController.h"
#include "enemies/trolls/TrollAttackController.h"
#include "enemies/trolls/TrollSoundController.h"
#include "environment/water/FallIntoWaterSplashController.h"

namespace Halvesk {
namespace {

// The giant's flags are hashed from their names here, while the troll's come from TrollParameters.
// The spelling has to match the one used where the flags are set, or the transitions miss them.
constexpr int walkingFlag = HashOfName("isWalking");
constexpr int throwingFlag = HashOfName("isThrowing");
constexpr int dyingFlag = HashOfName("isDying");

/// Arms flung wide and head thrown back.
constexpr Stance Roaring{.hipsOffset = {0, -0.16f, -0.05f},
                         .hips = {-6, 0, 0},
                         .chest = {-22, 0, 0},
                         .head = {-30, 0, 0},
                         .leftArm = {.forward = 50, .out = 75, .elbow = 70, .wrist = 10},
                         .rightArm = {.forward = 50, .out = 75, .elbow = 70, .wrist = 10},
                         .leftFoot = {.out = 0.2f, .ahead = 0.35f},
                         .rightFoot = {.out = 0.2f, .ahead = -0.3f}};

// The crouch that comes before the roar. The chest goes from 24 degrees forwards here to 22 back
// in Roaring, which makes the opening a wide one.
constexpr Stance Hunched{.hipsOffset = {0, -0.22f, 0.05f},
                         .chest = {24, 0, 0},
                         .head = {-20, 0, 0},
                         .leftArm = {.forward = 30, .out = 30, .elbow = 50},
                         .rightArm = {.forward = 30, .out = 30, .elbow = 50},
                         .leftFoot = {.out = 0.2f, .ahead = 0.3f},
                         .rightFoot = {.out = 0.2f, .ahead = -0.3f}};

/// Both fists and the club high over the head.
constexpr Stance Heaving{.hipsOffset = {0, -0.1f, -0.15f},
                         .hips = {-4, 0, 0},
                         .chest = {-18, 0, 0},
                         .head = {-16, 0, 0},
                         .leftArm = {.forward = 165, .out = 10, .inward = 20, .elbow = 60, .wrist = 20},
                         .rightArm = {.forward = 170, .out = 10, .inward = 20, .elbow = 55, .wrist = 30},
                         .leftFoot = {.out = 0.15f, .ahead = 0.45f},
                         .rightFoot = {.out = 0.15f, .ahead = -0.4f}};

/// Bent over the ground that it has just struck.
constexpr Stance Smashed{.hipsOffset = {0, -0.5f, 0.25f},
                         .hips = {20, 0, 0},
                         .chest = {34, 0, 0},
                         .head = {-34, 0, 0},
                         .leftArm = {.forward = 75, .out = 12, .inward = 25, .elbow = 8, .wrist = 10},
                         .rightArm = {.forward = 80, .out = 10, .inward = 25, .elbow = 5, .wrist = 60},
                         .leftFoot = {.out = 0.2f, .ahead = 0.6f},
                         .rightFoot = {.out = 0.2f, .ahead = -0.45f}};

/// Reaching down for a boulder at its feet.
constexpr Stance Stooping{.hipsOffset = {0, -0.55f, -0.2f},
                          .hips = {35, 0, 0},
                          .chest = {35, 0, 0},
                          .head = {-30, 0, 0},
                          .leftArm = {.forward = 70, .out = 20, .inward = 25, .elbow = 20},
                          .rightArm = {.forward = 70, .out = 20, .inward = 25, .elbow = 20},
                          .leftFoot = {.out = 0.3f, .ahead = 0.3f},
                          .rightFoot = {.out = 0.3f, .ahead = -0.3f}};

/// The boulder flies off the fingers.
constexpr Stance Hurled{.hipsOffset = {0, -0.25f, 0.2f},
                        .hips = {10, 0, 0},
                        .chest = {26, 0, 0},
                        .head = {-22, 0, 0},
                        .leftArm = {.forward = 120, .out = 14, .inward = 15, .elbow = 10},
                        .rightArm = {.forward = 125, .out = 14, .inward = 15, .elbow = 10},
                        .leftFoot = {.out = 0.15f, .ahead = 0.6f},
                        .rightFoot = {.out = 0.15f, .lift = 0.1f, .ahead = -0.55f, .pitch = 30}};

// Sounds a step at 0.02 and 0.52, half a cycle apart, with the left foot's splash at the first and
// the right foot's at the second. A gait whose feet land at other shares needs other numbers.
AnimationClip WithTrollSteps(AnimationClip clip) {
    return clip.Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.02f)
        .Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.52f)
        .Call<&OnAnimationWaterSplashController::OnAnimationLeftFootWaterSplash>(0.02f)
        .Call<&OnAnimationWaterSplashController::OnAnimationRightFootWaterSplash>(0.52f);
}

/// A fall that ends with a thud and a cry, as a body that heavy lands.
AnimationClip OgreFall() {
    // The cry comes at 0.08, as the fall begins, and the thud at 0.72. Both graphs use this clip
    // and reach it by the name FallOnFace.
    return HumanoidClips::FallOnFace()
        .Call<&TrollSoundController::OnDeath>(0.08f)
        .Call<&WalkingEnemyHitGroundSoundController::OnHitGround>(0.72f);
}

AnimationClip Shout() {
    // Differs from Roaring by a few degrees in head and chest. Going there and back between 0.3
    // and 0.8 shakes the head, where two equal keys would freeze it.
    Stance shaking = Roaring;
    shaking.head = {-36, 8, 0};
    shaking.chest = {-26, -4, 0};
    // The scream at 0.2, about 0.43 s in, starts while the body is still opening from Hunched to
    // Roaring. The end is reported at 0.98, about 2.09 s in, just before the clip runs out.
    return ClipOfStances("Shout", 2.133f,
                         {{0, {}}, {0.12f, Hunched}, {0.3f, Roaring}, {0.55f, shaking}, {0.8f, Roaring}, {1, {}}})
        .Call<&TrollSoundController::AnimationEventPlayOgreScream>(0.2f)
        .Call<&TrollAttackController::AnimationEventEndShout>(0.98f);
}

AnimationClip Smash() {
    // The killing call and the thud share 0.5 with the key at which Smashed is reached, 0.9 s in,
    // so the three have to move together. The second Smashed key holds the pose until 0.75, or
    // 1.35 s. The transitions know this clip as Attack.
    return ClipOfStances("Attack", 1.8f, {{0, {}}, {0.35f, Heaving}, {0.5f, Smashed}, {0.75f, Smashed}, {1, {}}})
        .Call<&TrollAttackController::AnimationEventKillPlayer>(0.5f)
        .Call<&WalkingEnemyHitGroundSoundController::OnHitGround>(0.5f)
        .Call<&TrollAttackController::AnimationEventEndAttack>(0.97f);
}

AnimationClip GiantWalk() {
    // The 0 and 1 given to ShowLegDust go with the moments of the left and the right splash.
    return GaitClip("Walk", LumberingGait, false)
        .Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.02f)
        .Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.52f)
        .Call<&ShowLegDust::PlayFootstepsSound>(0.02f, 0)
        .Call<&ShowLegDust::PlayFootstepsSound>(0.52f, 1)
        .Call<&OnAnimationWaterSplashController::OnAnimationLeftFootWaterSplash>(0.02f)
        .Call<&OnAnimationWaterSplashController::OnAnimationRightFootWaterSplash>(0.52f);
}

AnimationClip GiantThrow() {
    // Two Stooping keys keep the giant bent down from 0.18 to 0.3, and the rock is prepared within
    // that time, at 0.26 or 0.78 s. The throw is requested at 0.62, 1.86 s in, where the arms
    // reach Hurled; shift that key and the rock leaves too early or too late.
    AnimationClip clip = ClipOfStances(
        "Throw", 3,
        {{0, {}}, {0.18f, Stooping}, {0.3f, Stooping}, {0.52f, Heaving}, {0.62f, Hurled}, {0.8f, Hurled}, {1, {}}});
    return clip.Call<&GiantTrollThrowController::InitializeRock>(0.26f)
        .Call<&GiantTrollThrowController::RequestThrowRock>(0.62f)
        .Call<&ProjectileGiantTrollSoundController::PlayFlyingSound>(0.62f)
        .At(0.97f, [](SceneObject& animated) {
            // The controller is looked up among the parents when the moment comes. Without one,
            // the end of the throw is simply not reported.
            if (const Ref<GiantTrollStateController> state = animated.GetInParents<GiantTrollStateController>()) {
                state->AnimationEventEndThrow();
            }
        });
}

AnimatorGraphRef BuildTrollGraph() {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State(WithTrollSteps(GaitClip("Run", LumberingGait, false)));
    body.State(HumanoidClips::Stand());
    body.State(Shout());
    body.State(Smash());
    body.State(OgreFall());

    // The dead flag is checked here too, so that a troll that passes through Stand while dead does
    // not set off running.
    body.Transition("Stand", "Run").When(TrollParameters::running).Unless(TrollParameters::dead);
    body.Transition("Run", "Stand").Unless(TrollParameters::running);
    body.FromAny("Shout").When(TrollParameters::shouting).Unless(TrollParameters::dead).Fade(0.2f);
    body.Transition("Shout", "Stand").Unless(TrollParameters::shouting);
    body.FromAny("Attack").When(TrollParameters::attacking).Unless(TrollParameters::dead).Fade(0.2f);
    body.Transition("Attack", "Stand").Unless(TrollParameters::attacking);
    // Death is the one transition from any state that nothing holds back, and the shout and the
    // attack both give way to it. The body stays down until the flag is cleared, which lets it
    // stand up again.
    body.FromAny("FallOnFace").When(TrollParameters::dead).Fade(0.1f);
    body.Transition("FallOnFace", "Stand").Unless(TrollParameters::dead);

    graph.SetDefault(TrollParameters::running, 1);
    return graph.Build();
}

AnimatorGraphRef BuildGiantTrollGraph() {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State(GiantWalk());
    body.State(HumanoidClips::Stand());
    body.State(GiantThrow());
    body.State(OgreFall());

    body.Transition("Stand", "Walk").When(walkingFlag).Unless(dyingFlag);
    body.Transition("Walk", "Stand").Unless(walkingFlag);
    body.FromAny("Throw").When(throwingFlag).Unless(dyingFlag).Fade(0.25f);
    body.Transition("Throw", "Stand").Unless(throwingFlag);
    body.FromAny("FallOnFace").When(dyingFlag).Fade(0.1f);
    body.Transition("FallOnFace", "Stand").Unless(dyingFlag);

    // Until something else sets the flag, a giant counts as walking.
    graph.SetDefault(walkingFlag, 1);
    return graph.Build();
}

} // namespace

AnimatorGraphRef TrollGraph() {
    // The local static is built once even if several threads make the first call together.
    static const AnimatorGraphRef graph = BuildTrollGraph();
    return graph;
}

AnimatorGraphRef GiantTrollGraph() {
    static const AnimatorGraphRef graph = BuildGiantTrollGraph();
    return graph;
}

} // namespace Halvesk
