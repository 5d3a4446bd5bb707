/*
 * Joins the humanoid clips into one graph that the game steers by flags and triggers. Stand is the
 * hub: going, throwing and acting lead back to it, while deaths and actions can break in from any
 * state. A second layer adds the flinch on top, so a hit does not interrupt what the body is
 * doing. States are linked by clip name, so a name changed in a clip must change here too.
 */
#include "content/models/enemies/motion/HumanoidGraph.h"

#include "content/models/enemies/motion/HumanoidClips.h"
#include "enemies/ground/HumanoidParameters.h"
#include "enemies/ground/OrcSoundController.h"
#include "enemies/ground/OrcVoiceEffects.h"
#include "environment/water/FallIntoWaterSplashController.h"

#include <map>

namespace Halvesk {
namespace {

namespace Parameters = HumanoidParameters;

// GaitClip sets the left foot down at 0 and the right at 0.5, and the step cues follow each by
// 0.02. Walking turns the walk sound on and the run sound's reach to 0; running does the reverse
// with a reach of 35.
AnimationClip WithSteps(AnimationClip clip, bool isWalk) {
    constexpr float rattleReach = 35;
    return clip.Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.02f)
        .Call<&FootstepsSoundBasedOnAnimationController::PlayFootstepsSound>(0.52f)
        .Call<&OnAnimationWaterSplashController::OnAnimationLeftFootWaterSplash>(0.02f)
        .Call<&OnAnimationWaterSplashController::OnAnimationRightFootWaterSplash>(0.52f)
        .Call<&OrcSoundController::SetActiveWalkSound>(0.1f, isWalk)
        .Call<&OrcSoundController::SetRunSoundMaxDistance>(0.1f, isWalk ? 0 : rattleReach);
}

// The tread chooses the run alone; every figure walks with MarchingGait. Run and Walk are not
// linked directly, so a change between them passes through Stand.
void AddGoing(AnimatorLayer& body, Tread tread, bool carriesShield) {
    body.State(WithSteps(GaitClip("Run", GaitOf(tread), carriesShield), false));
    body.State(WithSteps(GaitClip("Walk", MarchingGait, carriesShield), true));
    body.State(HumanoidClips::Stand());
    body.State(HumanoidClips::Command());

    for (const auto& [state, flag] :
         {std::pair{"Run", Parameters::running}, {"Walk", Parameters::walking}, {"Command", Parameters::idling}}) {
        body.Transition("Stand", state).When(flag);
        body.Transition(state, "Stand").Unless(flag);
    }
}

void AddDying(AnimatorLayer& body) {
    body.State(HumanoidClips::FallOnFace());
    body.State(HumanoidClips::FallOnBack());
    // The two deaths test `dieOnBack` in opposite ways, so one at most can start. Clearing `dead`
    // brings the figure back to its feet.
    body.FromAny("FallOnFace").When(Parameters::dead).Unless(Parameters::dieOnBack).Fade(0.1f);
    body.FromAny("FallOnBack").When(Parameters::dead).When(Parameters::dieOnBack).Fade(0.1f);
    body.Transition("FallOnFace", "Stand").Unless(Parameters::dead);
    body.Transition("FallOnBack", "Stand").Unless(Parameters::dead);
}

void AddThrowing(AnimatorLayer& body) {
    body.State(HumanoidClips::Throw());
    body.State(HumanoidClips::DrawSword());
    body.FromAny("Throw").When(Parameters::throwing).Unless(Parameters::dead);
    // Flags end the throw, not the clip's length: `gettingWeapon` leads on to the sword, and
    // clearing `throwing` leads back to Stand.
    body.Transition("Throw", "DrawSword").When(Parameters::gettingWeapon);
    body.Transition("Throw", "Stand").Unless(Parameters::throwing);
    body.Transition("DrawSword", "Stand").Unless(Parameters::gettingWeapon);
}

/// A clip that its trigger starts at any time in life, and that plays to its end.
AnimatorState& AddAction(AnimatorLayer& body, const AnimationClip& clip, int trigger) {
    body.FromAny(clip.Name()).On(trigger).Unless(Parameters::dead);
    body.Transition(clip.Name(), "Stand").After();
    // The state is returned so that the caller can set more on it, as the celebrations do with
    // their speed.
    return body.State(clip);
}

// The braced list in the first loop needs both arrays to be of one type, so attacks and
// provocations must stay equal in number or be looped over apart.
void AddActions(AnimatorLayer& body) {
    AddAction(body, HumanoidClips::Shoot(), Parameters::shootArrow);
    // An archer on the move need not finish the clip: from 2.73 s of its 3 s it may blend straight
    // into running.
    body.Transition("Shoot", "Run").After(0.91f).When(Parameters::running).Fade(0.25f);

    // These are named after their triggers.
    for (const auto& clips : {HumanoidClips::Attacks(), HumanoidClips::Provocations()}) {
        for (const AnimationClip& clip : clips) {
            AddAction(body, clip, HashOfName(clip.Name()));
        }
    }
    for (const AnimationClip& clip : HumanoidClips::Celebrations()) {
        AddAction(body, clip, HashOfName(clip.Name())).SpeedFrom(Parameters::celebratingSpeedAnimatorHash);
    }
}

AnimatorGraphRef BuildHumanoidGraph(Tread tread, bool carriesShield) {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    AddGoing(body, tread, carriesShield);
    AddDying(body);
    AddThrowing(body);
    AddActions(body);

    AnimatorLayer& flinch = graph.AddLayer(AnimatorLayer::Adds);
    // An empty state that adds nothing while the figure is unhurt.
    flinch.State(Parameters::notHit);
    flinch.State(HumanoidClips::Flinch());
    flinch.Transition(Parameters::notHit, "Flinch").When(Parameters::hit).Fade(0);
    // The flinch lasts until the flag is cleared, whatever the length of its clip.
    flinch.Transition("Flinch", Parameters::notHit).Unless(Parameters::hit);

    // A new figure runs without being told to, and celebrates at normal speed until another is
    // set.
    graph.SetDefault(Parameters::running, 1);
    graph.SetDefault(Parameters::celebratingSpeedAnimatorHash, 1);
    return graph.Build();
}

} // namespace

AnimatorGraphRef HumanoidGraph(Tread tread, bool carriesShield) {
    static std::map<std::pair<Tread, bool>, AnimatorGraphRef> graphs;
    // A first request inserts an empty entry, which is then filled in place, so figures of the
    // same tread and shield share one graph.
    AnimatorGraphRef& graph = graphs[{tread, carriesShield}];
    if (!graph) {
        graph = BuildHumanoidGraph(tread, carriesShield);
    }
    return graph;
}

} // namespace Halvesk
