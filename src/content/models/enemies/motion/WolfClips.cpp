/*
 * Builds the one animation graph that wolves share, from a gallop, an idle stand and a death. The
 * gallop and the stand are made of swings that repeat, and the death of keys that are passed
 * through once. Two flags steer the graph, and WolfGraph builds it at the first call.
 */
#include "content/models/enemies/WolfModel.h"
#include "enemies/ground/OrcVoiceEffects.h"
#include "environment/water/FallIntoWaterSplashController.h"

namespace Halvesk {
namespace {

constexpr int wolfRunning = HashOfName("IsRunning");
constexpr int wolfDead = HashOfName("IsDead");

/// A bounding gallop: the hind legs push off together, the body flies, the forelegs catch it.
AnimationClip Gallop() {
    AnimationClip clip("Run", 0.56f, AnimationClip::Loops);
    // Phases are shares of the cycle. The hind legs start at 0 and 0.08 and the forelegs about
    // half a cycle later, at 0.46 and 0.54; the small gap within a pair keeps its legs from moving
    // as one.
    const struct {
        const char* leg;
        const char* shin;
        float phase;
    } legs[] = {{"BackLeftLeg", "BackLeftShin", 0},
                {"BackRightLeg", "BackRightShin", 0.08f},
                {"FrontLeftLeg", "FrontLeftShin", 0.46f},
                {"FrontRightLeg", "FrontRightShin", 0.54f}};
    for (const auto& [leg, shin, phase] : legs) {
        // The shin swings against its leg and 0.18 of a cycle later, so that the leg folds as it
        // travels. For the front right leg that is 0.54 and 0.72.
        clip.Swing(leg, {42, 0, 0}, phase).Swing(shin, {-30, 0, 0}, phase + 0.18f);
    }
    return clip.Bob("Body", {0, 0.24f, 0}, 0.3f)
        .Swing("Body", {7, 0, 0}, 0.05f)
        .Swing("Chest", {-6, 0, 0}, 0.55f)
        .Swing("Neck", {-8, 0, 0}, 0.6f)
        .Swing("Head", {9, 0, 0}, 0.7f)
        .Swing("Tail", {14, 10, 0}, 0.2f)
        .Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.05f)
        .Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.5f)
        // As the forelegs come down.
        .Call<&OnAnimationWaterSplashController::OnAnimationLeftFootWaterSplash>(0.46f)
        .Call<&OnAnimationWaterSplashController::OnAnimationRightFootWaterSplash>(0.54f);
}

AnimationClip Stand() {
    AnimationClip clip("Stand", 2, AnimationClip::Loops);
    // Small movements keep a standing wolf alive; the legs are left alone, so the feet do not
    // slide.
    return clip.Swing("Chest", {2, 0, 0}).Swing("Head", {0, 8, 0}, 0.25f, 0.5f).Swing("Tail", {0, 12, 0}, 0, 0.5f);
}

/// Rolls onto its side with its legs out, and lies still.
AnimationClip Die() {
    AnimationClip clip("Die", 1.1f);
    // The roll overshoots to 88 degrees at 0.6, 0.66 s in, falls back to 82 and settles at 86,
    // which gives the body weight as it lands. The drop of the body reaches its lowest point at
    // the same share, so change both together.
    clip.Rotate("Body", {{0, {}}, {0.35f, {-10, 0, 45}}, {0.6f, {0, 0, 88}}, {0.75f, {0, 0, 82}}, {1, {0, 0, 86}}})
        .Move("Body", {{0, {}}, {0.35f, {0, -0.4f, 0.2f}}, {0.6f, {0, -0.92f, 0.35f}}, {1, {0, -0.9f, 0.35f}}})
        .Rotate("Chest", {{0, {}}, {0.6f, {0, 0, 6}}})
        .Rotate("Neck", {{0, {}}, {0.6f, {20, 0, 0}}, {1, {12, 0, 0}}})
        .Rotate("Jaw", {{0, {}}, {0.4f, {28, 0, 0}}, {1, {14, 0, 0}}})
        .Rotate("Tail", {{0, {}}, {0.6f, {-20, 0, 0}}});
    // Writing std::pair in the first entry fixes the type of the list, which lets the others be
    // bare braces.
    for (const auto& [leg, angles] : {std::pair{"FrontLeftLeg", Vector3{-30, 0, -10}},
                                      {"FrontRightLeg", {-40, 0, 10}},
                                      {"BackLeftLeg", {30, 0, -10}},
                                      {"BackRightLeg", {40, 0, 10}}}) {
        clip.Rotate(leg, {{0, {}}, {0.6f, angles}});
    }
    return clip;
}

AnimatorGraphRef BuildWolfGraph() {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State(Gallop());
    body.State(Stand());
    body.State(Die());
    body.Transition("Stand", "Run").When(wolfRunning).Unless(wolfDead);
    body.Transition("Run", "Stand").Unless(wolfRunning);
    // Death can interrupt either of the other states, and running is barred while the dead flag is
    // set.
    body.FromAny("Die").When(wolfDead).Fade(0.1f);
    body.Transition("Die", "Stand").Unless(wolfDead);
    graph.SetDefault(wolfRunning, 1);
    return graph.Build();
}

} // namespace

AnimatorGraphRef WolfGraph() {
    static const AnimatorGraphRef graph = BuildWolfGraph();
    return graph;
}

} // namespace Halvesk
