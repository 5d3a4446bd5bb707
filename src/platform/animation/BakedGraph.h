#pragma once

#include "platform/animation/AnimatorGraph.h"

#include <span>

namespace Halvesk {

/// One property of one bone that some clip of a graph moves.
struct AnimationChannel {
    std::string bone;
    AnimationClip::Property property;
    /// The value that leaves the bone at rest. A rotation is a quaternion's x, y, z and w.
    Vector4 neutral;
};

/// A transition that may leave a state.
struct BakedExit {
    AnimatorTransition transition;
    /// The number of the state that it enters.
    std::size_t target;
    /// Where each condition's parameter is among `BakedGraph::defaults`, and so among every animator's parameters.
    std::vector<std::size_t> slots;
};

/// A state whose clip has been sampled at even intervals, so that playing it costs one blend for each track.
struct BakedState : AnimatorState {
    /// The channel of each track.
    std::vector<std::size_t> channels;
    /// Frame by frame, track by track; the last frame is the clip's end.
    std::vector<Vector4> frames;
    std::size_t intervals = 1;
    /// The transitions that may leave this state, in order.
    std::vector<BakedExit> exits;
    /// Where `speedParameter` is among `BakedGraph::defaults`.
    std::size_t speedSlot = 0;
};

struct BakedLayer {
    AnimatorLayer::Blend blend;
    std::vector<BakedState> states;

    std::optional<std::size_t> Find(NameHash name) const;
};

/// The form of an `AnimatorGraph` that animators play.
struct BakedGraph {
    std::vector<AnimationChannel> channels;
    std::vector<BakedLayer> layers;
    /// The graph's own, then every other parameter that a transition or a state reads, at 0.
    std::vector<AnimatorGraph::Parameter> defaults;
};

inline Vector4 AsChannelValue(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion AsRotation(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

} // namespace Halvesk
