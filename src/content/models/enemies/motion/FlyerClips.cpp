/*
 * Builds the wing beats and deaths of flying creatures and joins them into two graphs, one for
 * dragons and one for the other flyers. Both graphs use the same flap at two paces and switch
 * between them on one flag, while a trigger starts the death from any state. They differ in pace,
 * in that trigger and in the death itself: a dragon goes on flapping weakly in a loop, and the
 * others crumple once. Each graph is built at its first request and shared from then on.
 */
#include "content/models/enemies/FlyerModel.h"
#include "enemies/flyers/FlyingEnemyControllers.h"
#include "enemies/flyers/WyvernFall.h"

namespace Halvesk {
namespace {

constexpr int slowFlying = HashOfName("isWalking");
constexpr int fastFlying = HashOfName("isRunning");
constexpr int dying = HashOfName("Die");

/// One flap: the arms sweep up and down, the hands follow a little later, the body rises on each downstroke. The
/// downstroke begins a quarter of the way through, where the wing beat is heard.
AnimationClip FlyerFlap(std::string name, float seconds, float sweep) {
    // Left and right take opposite signs to mirror each other. The body's rise grows with the
    // sweep: 22 degrees lift it by about 0.18, and 38 by about 0.32. The cues at the end sound
    // once in each loop, so a faster beat is also heard more often.
    AnimationClip clip(std::move(name), seconds, AnimationClip::Loops);
    return clip.Swing("LeftWing", {0, 0, -sweep})
        .Swing("RightWing", {0, 0, sweep})
        .Swing("LeftWingTip", {0, 0, -sweep * 0.6f}, -0.08f)
        .Swing("RightWingTip", {0, 0, sweep * 0.6f}, -0.08f)
        .Bob("Body", {0, 0.25f * sweep / 30, 0}, 0.5f)
        .Swing("Chest", {-3, 0, 0}, 0.5f)
        .Swing("Neck", {4, 0, 0}, 0.6f)
        .Swing("Head", {-5, 0, 0}, 0.7f)
        .Swing("Tail", {5, 6, 0}, 0.2f)
        .Swing("TailTip", {8, 10, 0}, 0.35f)
        .Swing("Jaw", {6, 0, 0}, 0, 0.5f)
        .Swing("LeftLeg", {4, 0, 0})
        .Swing("RightLeg", {4, 0, 0})
        .Call<&WyvernFlySoundController::WyvernFlyStartAnimationEvent>(0.25f)
        .Call<&WyvernRagdoll::ResetWyvernObjects>(0.05f)
        .Call<&RagdollEnabler::ResetWyvernObjects>(0.05f);
}

/// The wings crumple, the neck and tail curl, and it drops nose first.
AnimationClip FlyerDie() {
    AnimationClip clip("Die", 1.2f);
    // Nothing but rotations is keyed, so the clip itself does not lower the body. The wings first
    // jerk up by 40 degrees and then fold down past rest to 55.
    return clip.Rotate("Body", {{0, {}}, {0.5f, {35, 0, 10}}, {1, {60, 0, 25}}})
        .Rotate("LeftWing", {{0, {}}, {0.3f, {0, 0, 40}}, {0.7f, {20, 0, -30}}, {1, {30, 0, -55}}})
        .Rotate("RightWing", {{0, {}}, {0.3f, {0, 0, -40}}, {0.7f, {20, 0, 30}}, {1, {30, 0, 55}}})
        .Rotate("LeftWingTip", {{0, {}}, {0.5f, {0, 30, -60}}, {1, {0, 40, -90}}})
        .Rotate("RightWingTip", {{0, {}}, {0.5f, {0, -30, 60}}, {1, {0, -40, 90}}})
        .Rotate("Neck", {{0, {}}, {0.4f, {-30, 0, 0}}, {1, {25, 15, 0}}})
        .Rotate("Head", {{0, {}}, {0.3f, {-20, 0, 0}}, {1, {20, 0, 0}}})
        .Rotate("Jaw", {{0, {}}, {0.2f, {35, 0, 0}}, {1, {20, 0, 0}}})
        .Rotate("Tail", {{0, {}}, {0.6f, {-25, 20, 0}}, {1, {-15, 30, 0}}})
        .Rotate("TailTip", {{0, {}}, {1, {-20, 35, 0}}});
}

/// A wounded dragon labours on: short, uneven beats, the head hanging and the tail limp.
AnimationClip DragonDying() {
    AnimationClip clip("Dying", 1.6f, AnimationClip::Loops);
    // The wings differ in reach, 14 degrees against 11, and the right one is shifted by 0.1, which
    // makes the beat uneven.
    return clip.Swing("LeftWing", {0, 0, -14})
        .Swing("RightWing", {0, 0, 11}, 0.1f)
        .Swing("LeftWingTip", {0, 0, -10}, -0.1f)
        .Swing("RightWingTip", {0, 0, 6}, 0)
        .Rotate("Neck", {{0, {20, 0, 0}}, {1, {28, 8, 0}}})
        .Rotate("Head", {{0, {15, 0, 0}}, {1, {22, -6, 0}}})
        .Rotate("Tail", {{0, {12, 0, 0}}, {1, {18, 12, 0}}})
        .Swing("Jaw", {14, 0, 0}, 0, 0.5f)
        .Bob("Body", {0, 0.2f, 0}, 0.5f)
        .Call<&WyvernFlySoundController::WyvernFlyStartAnimationEvent>(0.3f);
}

AnimatorGraphRef BuildDragonGraph() {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State("Walk", FlyerFlap("Walk", 1.9f, 20));
    body.State("Run", FlyerFlap("Run", 1.1f, 32));
    body.State(DragonDying());
    // Dragons answer to "death" where the other flyers answer to "Die". No transition leads out,
    // so the dying loop goes on until something outside the graph ends it.
    body.FromAny("Dying").On(HashOfName("death")).Fade(0.3f);
    // This pair reads one flag in opposite ways, so the two can never both hold and the state
    // follows the flag.
    body.Transition("Walk", "Run").When(fastFlying);
    body.Transition("Run", "Walk").Unless(fastFlying);
    graph.SetDefault(slowFlying, 1);
    return graph.Build();
}

AnimatorGraphRef BuildFlyerGraph() {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    // A lighter beat than the dragon's: 1.3 s against 1.9 s when slow, and 0.7 s against 1.1 s
    // when fast.
    body.State("Walk", FlyerFlap("Walk", 1.3f, 22));
    body.State("Run", FlyerFlap("Run", 0.7f, 38));
    body.State(FlyerDie());
    body.FromAny("Die").On(dying).Fade(0.15f);
    body.Transition("Walk", "Run").When(fastFlying);
    body.Transition("Run", "Walk").Unless(fastFlying);
    graph.SetDefault(slowFlying, 1);
    return graph.Build();
}

} // namespace

AnimatorGraphRef DragonGraph() {
    static const AnimatorGraphRef graph = BuildDragonGraph();
    return graph;
}

AnimatorGraphRef FlyerGraph() {
    static const AnimatorGraphRef graph = BuildFlyerGraph();
    return graph;
}

} // namespace Halvesk
