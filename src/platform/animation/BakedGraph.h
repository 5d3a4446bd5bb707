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

/// A state whose clip has been sampled at even intervals, so that playing it costs one blend for each track.
struct BakedState : AnimatorState {
    /// The channel of each track.
    std::vector<std::size_t> channels;
    /// Frame by frame, track by track; the last frame is the clip's end.
    std::vector<Vector4> frames;
    std::size_t intervals = 1;
    /// The transitions that may leave this state, in order, each with the number of its target.
    std::vector<std::pair<AnimatorTransition, std::size_t>> exits;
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
    std::vector<AnimatorGraph::Parameter> defaults;
};

inline Vector4 AsChannelValue(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion AsRotation(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

} // namespace Halvesk
