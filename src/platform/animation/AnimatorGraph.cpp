/*
 * Turns a graph written as chained calls into the tables that animators play. The chained calls
 * record states, transitions and parameters, and `Build` copies them, so a graph may be changed or
 * built again without touching an earlier result. Baking samples each clip into rows of channel
 * values and hands each transition to the states that it may leave. One list of channels and one
 * of parameters serve all layers and grow as names turn up, so tables refer to both by index.
 */
#include "platform/animation/AnimatorGraph.h"

#include "platform/animation/BakedGraph.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {
namespace {

// A clip gets about 60 intervals a second within these bounds: 0.1 s would give 6 and gets 16, 10
// s would give 600 and gets 480. The lower bound also keeps `Bake` from dividing by zero for a
// clip without length.
constexpr float FramesPerSecond = 60;
constexpr int FewestIntervals = 16;
constexpr int MostIntervals = 480;

// Clips that move the same property of the same bone share a channel, also across layers, which is
// what lets their values blend. Entries are only appended, so indices handed out earlier stay
// valid.
std::size_t ChannelOf(const AnimationClip::Track& track, std::vector<AnimationChannel>& channels) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].bone == track.bone && channels[i].property == track.property) {
            return i;
        }
    }
    // With the fourth component at 1, the zeros for a rotation make the identity quaternion.
    const float neutral = track.property == AnimationClip::Property::Scale ? 1 : 0;
    channels.push_back({track.bone, track.property, {Vector3{neutral}, 1}});
    return channels.size() - 1;
}

// Lays the samples out row by row: 0.5 s with 2 tracks gives 30 intervals, 31 rows and 62 values,
// with track t of frame f at f * 2 + t. `LayerPlayer::Sample` counts on this layout.
BakedState Bake(const AnimatorState& state, std::vector<AnimationChannel>& channels) {
    BakedState baked{state};
    const AnimationClip& clip = state.clip;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        baked.channels.push_back(ChannelOf(track, channels));
    }
    baked.intervals = std::clamp(CeilToInt(clip.Length() * FramesPerSecond), FewestIntervals, MostIntervals);
    // The bound is inclusive because the end of the last interval needs a row of its own.
    for (std::size_t frame = 0; frame <= baked.intervals; ++frame) {
        for (const AnimationClip::Track& track : clip.Tracks()) {
            const Vector3 value = clip.Evaluate(track, static_cast<float>(frame) / static_cast<float>(baked.intervals));
            const bool isRotation = track.property == AnimationClip::Property::Rotation;
            Vector4 sample = isRotation ? AsChannelValue(Euler(value)) : Vector4{value, 1};
            // Of the two quaternions for a rotation, the one next to the last frame's blends the short way.
            if (isRotation && frame > 0 && glm::dot(sample, *(baked.frames.end() - std::ssize(baked.channels))) < 0) {
                sample = -sample;
            }
            // Pushed only after the sign check, which counts back one whole row from the end to
            // reach this track's previous value.
            baked.frames.push_back(sample);
        }
    }
    return baked;
}

/// Where the parameter is among the defaults, which gain it at 0 if they lack it.
std::size_t SlotOf(NameHash parameter, std::vector<AnimatorGraph::Parameter>& defaults) {
    const auto known = std::ranges::find(defaults, parameter, &AnimatorGraph::Parameter::name);
    if (known != defaults.end()) {
        return static_cast<std::size_t>(known - defaults.begin());
    }
    defaults.push_back({parameter, 0});
    return defaults.size() - 1;
}

// Copies the transition into each state that it may leave. Called in the order written, it keeps
// every state's exits in the order in which they are to be tried.
void AddExits(const AnimatorTransition& transition, BakedLayer& layer,
              std::vector<AnimatorGraph::Parameter>& defaults) {
    const std::optional<std::size_t> target = layer.Find(transition.to);
    if (!target || (transition.from && !layer.Find(*transition.from))) {
        Log::Error("A transition beside the state {} names an unknown state", layer.states.at(0).clip.Name());
        return;
    }
    // A trigger is consumed, so it may re-enter the state that is playing. A flag that stays set
    // would restart that state again and again.
    const bool needsTrigger = std::ranges::any_of(transition.conditions, [](const auto& condition) {
        return condition.test == AnimatorTransition::Test::Trigger;
    });
    BakedExit exit{transition, *target, {}};
    for (const AnimatorTransition::Condition& condition : transition.conditions) {
        exit.slots.push_back(SlotOf(condition.parameter, defaults));
    }
    for (BakedState& state : layer.states) {
        // `FromAny("Death").When("isDead")` reaches every state but Death; with `On` it would
        // reach Death too. A transition with a `from` goes to that state alone, even if it leads
        // back to itself.
        if (transition.from ? state.name == *transition.from : needsTrigger || state.name != transition.to) {
            state.exits.push_back(exit);
        }
    }
}

} // namespace

// Conditions add up over a chain: `Above("Pace", 1).Below("Pace", 3)` needs a Pace between the
// two.
AnimatorTransition& AnimatorTransition::When(NameHash flag) {
    conditions.push_back({flag, Test::IsSet});
    return *this;
}

AnimatorTransition& AnimatorTransition::Unless(NameHash flag) {
    conditions.push_back({flag, Test::IsClear});
    return *this;
}

AnimatorTransition& AnimatorTransition::On(NameHash trigger) {
    conditions.push_back({trigger, Test::Trigger});
    return *this;
}

AnimatorTransition& AnimatorTransition::Above(NameHash number, float threshold) {
    conditions.push_back({number, Test::Above, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::Below(NameHash number, float threshold) {
    conditions.push_back({number, Test::Below, threshold});
    return *this;
}

// Unlike a condition, this and the fade time are single values, so the last call wins.
AnimatorTransition& AnimatorTransition::After(float share) {
    earliest = share;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    fadeTime = seconds;
    return *this;
}

AnimatorState& AnimatorState::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(NameHash number) {
    speedParameter = number;
    return *this;
}

AnimatorState& AnimatorLayer::State(const AnimationClip& clip) {
    return State(clip.Name(), clip);
}

// The deques of states, transitions and layers don't move their elements when they grow at the
// end, so the references returned for chaining outlast later additions.
AnimatorState& AnimatorLayer::State(NameHash name, AnimationClip clip) {
    return states.emplace_back(AnimatorState{.name = name, .clip = std::move(clip)});
}

AnimatorTransition& AnimatorLayer::Transition(NameHash from, NameHash to) {
    return transitions.emplace_back(AnimatorTransition{.from = from, .to = to});
}

AnimatorTransition& AnimatorLayer::FromAny(NameHash to) {
    return transitions.emplace_back(AnimatorTransition{.to = to});
}

AnimatorLayer& AnimatorGraph::AddLayer(AnimatorLayer::Blend blend) {
    return layers.emplace_back(AnimatorLayer{.blend = blend});
}

void AnimatorGraph::SetDefault(NameHash parameter, float value) {
    defaults.push_back({parameter, value});
}

AnimatorGraphRef AnimatorGraph::Build() const {
    auto baked = std::make_shared<BakedGraph>();
    // Copied first, so that the graph's own parameters keep the front slots. In the header's
    // example Pace is 0, then isDead becomes 1 and isRunning 2.
    baked->defaults = defaults;
    for (const AnimatorLayer& layer : layers) {
        BakedLayer& bakedLayer = baked->layers.emplace_back(BakedLayer{.blend = layer.blend});
        for (const AnimatorState& state : layer.states) {
            BakedState& bakedState = bakedLayer.states.emplace_back(Bake(state, baked->channels));
            if (state.speedParameter) {
                bakedState.speedSlot = SlotOf(*state.speedParameter, baked->defaults);
            }
        }
        // A layer needs a state 0, because `LayerPlayer::Restart` enters it.
        if (layer.states.empty()) {
            bakedLayer.states.push_back(Bake({.name = ""}, baked->channels));
        }
        // Runs after all states of the layer are baked, so a transition may name a state that was
        // added after it.
        for (const AnimatorTransition& transition : layer.transitions) {
            AddExits(transition, bakedLayer, baked->defaults);
        }
    }
    return baked;
}

AnimatorGraphRef AnimatorGraph::Of(const AnimationClip& clip) {
    AnimatorGraph graph;
    graph.AddLayer().State(clip);
    return graph.Build();
}

// The index is what `BakedExit::target` holds. Among states of one name, the first is found.
std::optional<std::size_t> BakedLayer::Find(NameHash name) const {
    const auto match = std::ranges::find(states, name, &BakedState::name);
    return match == states.end() ? std::nullopt : std::optional<std::size_t>(match - states.begin());
}

} // namespace Halvesk
