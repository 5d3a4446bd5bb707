#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/NameHash.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

/// A step from one state to another. It is taken when all its conditions hold; without any, at the end of the clip.
struct AnimatorTransition {
    enum class Test { IsSet, IsClear, Trigger, Above, Below };
    struct Condition {
        NameHash parameter;
        Test test;
        float threshold = 0;
    };

    AnimatorTransition& When(NameHash flag);
    AnimatorTransition& Unless(NameHash flag);
    /// Needs a trigger, and consumes it when taken.
    AnimatorTransition& On(NameHash trigger);
    AnimatorTransition& Above(NameHash number, float threshold);
    AnimatorTransition& Below(NameHash number, float threshold);
    /// Not before this share of the clip has played. Cues that lie later in the clip are not raised.
    AnimatorTransition& After(float share = 1);
    /// The length of the cross-fade in seconds.
    AnimatorTransition& Fade(float seconds);

    /// Empty for a transition from any state.
    std::optional<NameHash> from;
    NameHash to;
    std::vector<Condition> conditions;
    std::optional<float> earliest;
    float fadeTime = 0.15f;
};

/// A clip under the name by which transitions and game code know it.
struct AnimatorState {
    /// A constant factor on the clip's pace.
    AnimatorState& Speed(float factor);
    /// A number parameter that is another such factor; give it a default.
    AnimatorState& SpeedFrom(NameHash number);

    NameHash name;
    AnimationClip clip;
    float speed = 1;
    std::optional<NameHash> speedParameter;
};

/// A state machine. Its first state is the default one, and its transitions are tried in the order written.
struct AnimatorLayer {
    /// How a layer treats the bones that its clip moves: it replaces the layers beneath, or adds to them (a flinch).
    enum Blend { Replaces, Adds };

    /// A state named after its clip.
    AnimatorState& State(const AnimationClip& clip);
    AnimatorState& State(NameHash name, AnimationClip clip = {});
    AnimatorTransition& Transition(NameHash from, NameHash to);
    /// From every state but `to` itself; a trigger restarts that one too.
    AnimatorTransition& FromAny(NameHash to);

    Blend blend = Replaces;
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> transitions;
};

/// What an animator can play, and when. Write one in a function, `Build` it once and share it between all figures:
///
///     AnimatorGraph graph;
///     AnimatorLayer& body = graph.AddLayer();
///     body.State(IdleClip());
///     body.State(RunClip()).SpeedFrom("Pace");
///     body.State(DeathClip());
///     body.FromAny("Death").When("isDead").Fade(0.1f);
///     body.Transition("Idle", "Run").When("isRunning");
///     body.Transition("Run", "Idle").Unless("isRunning");
///     graph.SetDefault("Pace", 1);
///     return graph.Build();
///
/// Parameters need no declaration: flags and triggers start clear, numbers at 0.
class AnimatorGraph {
public:
    struct Parameter {
        NameHash name;
        float value;
    };

    /// Layers are numbered from 0 in the order added.
    AnimatorLayer& AddLayer(AnimatorLayer::Blend blend = AnimatorLayer::Replaces);
    /// The value with which a number or flag starts.
    void SetDefault(NameHash parameter, float value);

    /// Samples the clips into tables. A transition that names no state of its layer is logged as an error and left out.
    std::shared_ptr<const struct BakedGraph> Build() const;
    /// The graph of something that only ever plays one clip.
    static std::shared_ptr<const BakedGraph> Of(const AnimationClip& clip);

private:
    std::deque<AnimatorLayer> layers;
    std::vector<Parameter> defaults;
};

using AnimatorGraphRef = std::shared_ptr<const BakedGraph>;

} // namespace Halvesk
