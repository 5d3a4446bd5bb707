/*
 * Makes the motions of a boat and its bridge in code and joins them into two state graphs that
 * triggers steer. Small helpers turn a few angles and lengths into clips, whose key times are
 * shares of the clip's length, and the two public functions link those clips by name. Each graph
 * is built once and then handed out again, so callers share it.
 */
#include "content/models/enemies/motion/BoatClips.h"

#include "enemies/boats/BoatController.h"

namespace Halvesk {
namespace {

constexpr float BridgeRaised = 80; ///< Degrees from lying flat.
constexpr float BridgeTime = 1.6f;

/// At the quay the sail is brailed up to its yard, clear of the bridge and of those who cross it.
constexpr Vector3 SailBrailed{1, 0.28f, 1};

AnimationClip Rocking(const char* name, float roll, float pitch, float heave, float period, const Vector3& sail) {
    AnimationClip clip(name, period, AnimationClip::Loops);
    clip.Swing("Body", {pitch, 0, roll}).Swing("Body", {0, 0, roll * 0.4f}, 0.3f, 2);
    clip.Bob("Body", {0, heave, 0}, 0.25f);
    // Both rocking clips key the sail, so the fade between Idle and Docked also gathers it up or
    // lets it down.
    clip.Scale("Sail", {{0, sail}});
    return clip;
}

/// Down by the stern, heeling over, and under.
AnimationClip Sinking() {
    AnimationClip clip("Sinking", 9);
    // The clip lasts 9 s, so the key at 0.3 falls 2.7 s in, with the boat pitched by 6 degrees and
    // heeled by 12.
    clip.Rotate("Body", {{0, {0, 0, 0}}, {0.3f, {-6, 0, 12}}, {0.7f, {-18, 0, 24}}, {1, {-24, 0, 30}}});
    clip.Move("Body", {{0, {0, 0, 0}}, {0.25f, {0, -0.8f, 0}}, {0.7f, {0, -3.2f, 0}}, {1, {0, -6, 0}}});
    return clip;
}

AnimationClip BridgeHeld(const char* name, float angle) {
    AnimationClip clip(name, 1);
    clip.Rotate("", {{0, {0, 0, angle}}, {1, {0, 0, angle}}});
    return clip;
}

AnimationClip BridgeSwing(const char* name, float from, float to) {
    AnimationClip clip(name, BridgeTime);
    clip.Rotate("", {{0, {0, 0, from}}, {1, {0, 0, to}}});
    return clip;
}

} // namespace

AnimatorGraphRef BoatGraph() {
    static const AnimatorGraphRef graph = [] {
        AnimatorGraph boat;
        AnimatorLayer& body = boat.AddLayer();
        body.State(Rocking("Idle", 2.5f, 1.2f, 0.12f, 4.2f, Vector3{1}));
        body.State(Rocking("Docked", 0.8f, 0.3f, 0.05f, 5.5f, SailBrailed));
        body.State(Sinking());
        // No transition leads out of Sinking, so a boat that goes down stays down.
        body.FromAny("Sinking").On("IsSinking").Fade(0.6f);
        body.Transition("Idle", "Docked").On("IsDocked").Fade(1.2f);
        body.Transition("Docked", "Idle").On("IsIdle").Fade(1.2f);
        return boat.Build();
    }();
    return graph;
}

AnimatorGraphRef BridgeGraph(float side) {
    const auto build = [](float side) {
        // A raised bridge on the right turns about +Z, one on the left about -Z.
        const float raised = side * BridgeRaised;
        AnimatorGraph bridge;
        AnimatorLayer& plank = bridge.AddLayer();
        plank.State(BridgeHeld("Closed", raised));
        AnimationClip opening = BridgeSwing("Opening", raised, 0);
        // Told 1.57 s into the 1.6 s swing, ahead of the change to Open at the clip's end.
        opening.Call<&BoatBridgeAnimatorController::OnBridgeOpened>(0.98f);
        plank.State(opening);
        plank.State(BridgeHeld("Open", 0));
        plank.State(BridgeSwing("Closing", 0, raised));
        plank.Transition("Closed", "Opening").On("OpenBridge").Fade(0.05f);
        // Opening ends at the angle that Open holds, so no fade is needed.
        plank.Transition("Opening", "Open").After(1).Fade(0);
        // Closing begins from flat, so a bridge turned back half way needs this longer fade to
        // hide the jump.
        plank.Transition("Opening", "Closing").On("CloseBridge").Fade(0.3f);
        plank.Transition("Open", "Closing").On("CloseBridge").Fade(0.05f);
        plank.Transition("Closing", "Closed").After(1).Fade(0);
        plank.Transition("Closing", "Opening").On("OpenBridge").Fade(0.3f);
        return bridge.Build();
    };
    static const AnimatorGraphRef right = build(1);
    static const AnimatorGraphRef left = build(-1);
    // Just the sign of `side` counts here; zero gives the right-hand bridge.
    return side < 0 ? left : right;
}

} // namespace Halvesk
