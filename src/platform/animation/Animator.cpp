#include "platform/animation/Animator.h"

#include "platform/animation/LayerPlayer.h"
#include "platform/animation/Rig.h"
#include "platform/scene/Guarded.h"
#include "platform/system/Log.h"
#include "platform/system/Prefetch.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// The enabled ones. One that is disabled leaves a gap until the next frame.
std::vector<Animator*> enabledAnimators;

bool Holds(const AnimatorTransition::Condition& condition, float value) {
    switch (condition.test) {
    case AnimatorTransition::Test::IsClear: return value == 0;
    case AnimatorTransition::Test::Above: return value > condition.threshold;
    case AnimatorTransition::Test::Below: return value < condition.threshold;
    case AnimatorTransition::Test::IsSet:
    case AnimatorTransition::Test::Trigger: break;
    }
    return value != 0;
}

using Parameters = std::span<const AnimatorGraph::Parameter>;

float PaceOf(const BakedState& state, Parameters parameters) {
    return state.speed * (state.speedParameter ? parameters[state.speedSlot].value : 1);
}

bool HoldsAll(const BakedExit& exit, Parameters parameters) {
    const std::vector<AnimatorTransition::Condition>& conditions = exit.transition.conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (!Holds(conditions[i], parameters[exit.slots[i]].value)) {
            return false;
        }
    }
    return true;
}

/// Where the last look for a transition on a layer left off. Until the layer enters another state or a parameter
/// changes, the exits before the first whose conditions held still cannot be taken, however the time moves.
struct LastLook {
    std::uint32_t entries = 0;
    std::uint32_t changes = 0;
    std::size_t firstHolding = 0;
};

/// Takes the first transition that is due, and says whether there was one. `changes` counts the parameters' changes.
bool TakeTransition(LayerPlayer& layer, Animator& animator, Parameters parameters, std::uint32_t changes,
                    LastLook& look) {
    const std::vector<BakedExit>& exits = layer.Present().state->exits;
    const bool isAsBefore = look.entries == layer.Entries() && look.changes == changes;
    std::size_t firstHolding = exits.size();
    for (std::size_t i = isAsBefore ? look.firstHolding : 0; i < exits.size(); ++i) {
        const AnimatorTransition& transition = exits[i].transition;
        if (!HoldsAll(exits[i], parameters)) {
            continue;
        }
        firstHolding = std::min(firstHolding, i);
        const float earliest = transition.earliest.value_or(transition.conditions.empty() ? 1 : -Infinity);
        if (!(layer.Present().time >= earliest)) {
            continue;
        }
        for (const AnimatorTransition::Condition& condition : transition.conditions) {
            if (condition.test == AnimatorTransition::Test::Trigger) {
                animator.ResetTrigger(condition.parameter);
            }
        }
        layer.Enter(exits[i].target, transition.fadeTime, 0);
        return true;
    }
    look = {layer.Entries(), changes, firstHolding};
    return false;
}

/// Raises the cues between the time that the present motion had `before` and the one it has, until one interrupts it.
void RaiseCues(const LayerPlayer& layer, const LayerPlayer::Motion& before, Animator& animator) {
    const AnimationClip& clip = before.state->clip;
    const float now = layer.Present().time;
    if (clip.Cues().empty() || now <= before.time) {
        return;
    }
    const std::uint32_t entries = layer.Entries();
    const int lastLap = clip.IsLooping() ? FloorToInt(now) : 0;
    for (int lap = clip.IsLooping() ? FloorToInt(before.time) : 0; lap <= lastLap; ++lap) {
        for (const AnimationClip::Cue& cue : clip.Cues()) {
            const float time = static_cast<float>(lap) + cue.time;
            const bool isCrossed = time <= now && (before.isFresh ? time >= before.time : time > before.time);
            if (isCrossed && layer.Entries() == entries && animator.IsActiveAndEnabled()) {
                Guarded(&animator, [&] { cue.raise(animator.Object()); });
            }
        }
    }
}

} // namespace

struct Animator::Playback {
    AnimatorGraphRef graph;
    std::vector<AnimatorGraph::Parameter> parameters;
    /// Counts the changes of their values.
    std::uint32_t parameterChanges = 0;
    std::vector<LayerPlayer> layers;
    /// One for each layer.
    std::vector<LastLook> looks;
    std::optional<Rig> rig;
    std::size_t placeAmongEnabled = 0;
};

Animator::Animator(AnimatorGraphRef graph) : playback(std::make_unique<Playback>()) {
    // Room for a few that only the game's code uses.
    constexpr std::size_t UsualParameterCount = 24;
    playback->parameters.reserve(std::max(UsualParameterCount, graph->defaults.size() + 8));
    playback->parameters = graph->defaults;
    for (const BakedLayer& layer : graph->layers) {
        playback->layers.emplace_back(layer);
    }
    playback->looks.resize(playback->layers.size());
    playback->graph = std::move(graph);
}

Animator::~Animator() = default;

void Animator::SetFloat(NameHash number, float value) {
    auto& parameters = playback->parameters;
    if (const auto known = std::ranges::find(parameters, number, &AnimatorGraph::Parameter::name);
        known != parameters.end()) {
        playback->parameterChanges += known->value != value ? 1 : 0;
        known->value = value;
    } else if (value != 0) {
        parameters.push_back({number, value});
        ++playback->parameterChanges;
    }
}

float Animator::GetFloat(NameHash number) const {
    const auto known = std::ranges::find(playback->parameters, number, &AnimatorGraph::Parameter::name);
    return known != playback->parameters.end() ? known->value : 0;
}

void Animator::CrossFade(NameHash state, float seconds, int layer, float normalizedTime) {
    LayerPlayer& player = playback->layers.at(layer);
    if (const std::optional<std::size_t> target = player.Layer().Find(state)) {
        player.Enter(*target, seconds, std::isfinite(normalizedTime) ? normalizedTime : 0);
    } else {
        Log::Error("{}: layer {} has no state {}", Describe(), layer, state.value);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayer::Motion& motion = playback->layers.at(layer).Present();
    return {motion.state->name.value, motion.state->clip.Length(), PaceOf(*motion.state, playback->parameters),
            motion.time};
}

void Animator::ApplyPose() {
    const std::vector<AnimationChannel>& channels = playback->graph->channels;
    if (!playback->rig) {
        playback->rig.emplace(Object(), channels);
    }
    static std::vector<Vector4> pose;
    pose.resize(channels.size());
    std::ranges::transform(channels, pose.begin(), &AnimationChannel::neutral);
    for (const LayerPlayer& layer : playback->layers) {
        layer.Blend(channels, pose);
    }
    playback->rig->Apply(pose);
}

void Animator::AdvanceAll(float seconds) {
    std::erase(enabledAnimators, nullptr);
    for (std::size_t i = 0; i < enabledAnimators.size(); ++i) {
        enabledAnimators[i]->playback->placeAmongEnabled = i;
    }
    // By index, because a cue may enable others.
    for (std::size_t i = 0; i < enabledAnimators.size(); ++i) {
        PrefetchAhead(i);
        if (enabledAnimators[i] && seconds > 0) {
            enabledAnimators[i]->Advance(seconds);
        }
        if (enabledAnimators[i]) {
            enabledAnimators[i]->ApplyPose();
        }
    }
}

void Animator::PrefetchAhead(std::size_t place) {
    // A crowd's animators are more than the cache keeps between frames, and each is a chain of blocks on the heap:
    // the animator, its playback, the playback's lists and the rig's bones are asked for in four steps, each one
    // animator before the next.
    const auto animatorAt = [](std::size_t at) {
        return at < enabledAnimators.size() ? enabledAnimators[at] : nullptr;
    };
    Prefetch(animatorAt(place + 4));
    if (const Animator* animator = animatorAt(place + 3)) {
        Prefetch(animator->playback.get(), sizeof(Playback));
    }
    if (const Animator* animator = animatorAt(place + 2)) {
        const Playback& next = *animator->playback;
        Prefetch(next.parameters.data(), next.parameters.size() * sizeof(AnimatorGraph::Parameter));
        Prefetch(next.layers.data(), next.layers.size() * sizeof(LayerPlayer));
        Prefetch(next.looks.data());
        if (next.rig) {
            next.rig->PrefetchBindings();
        }
    }
    if (const Animator* animator = animatorAt(place + 1); animator && animator->playback->rig) {
        animator->playback->rig->PrefetchBones();
    }
}

void Animator::Enabled() {
    playback->placeAmongEnabled = enabledAnimators.size();
    enabledAnimators.push_back(this);
}

void Animator::Disabled() {
    enabledAnimators[playback->placeAmongEnabled] = nullptr;
}

void Animator::Deactivating() {
    ++playback->parameterChanges;
    playback->parameters = playback->graph->defaults;
    for (LayerPlayer& layer : playback->layers) {
        layer.Restart();
    }
}

void Animator::Advance(float seconds) {
    // The speed may come from another client. This bounds the laps, and so the cues, of one frame.
    constexpr float HighestSpeed = 100;
    const float played = std::isfinite(speed) ? seconds * Clamp(speed, -HighestSpeed, HighestSpeed) : 0;
    for (std::size_t i = 0; i < playback->layers.size(); ++i) {
        LayerPlayer& layer = playback->layers[i];
        LastLook& look = playback->looks[i];
        // Transitions come before the cues too, so that an interrupted clip raises none.
        const bool hasChanged = TakeTransition(layer, *this, playback->parameters, playback->parameterChanges, look);
        const LayerPlayer::Motion before = layer.Present();
        for (LayerPlayer::Motion& motion : layer.Motions()) {
            const float advance = played * PaceOf(*motion.state, playback->parameters) / motion.state->clip.Length();
            motion.time += advance;
            motion.isFresh = motion.isFresh && advance == 0;
        }
        layer.AdvanceFades(std::abs(played));
        RaiseCues(layer, before, *this);
        if (!IsActiveAndEnabled()) {
            return;
        }
        if (!hasChanged) {
            TakeTransition(layer, *this, playback->parameters, playback->parameterChanges, look);
        }
    }
}

} // namespace Halvesk
