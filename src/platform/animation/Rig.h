#pragma once

#include "platform/animation/BakedGraph.h"

#include <cstdint>
#include <limits>
#include <span>

namespace Halvesk {

/// The bones that a graph's channels mean on one figure, with their rest poses.
class Rig {
public:
    /// Finds the bones, and takes the pose that they have now for their rest.
    Rig(SceneObject& root, std::span<const AnimationChannel> channels);

    /// One value for each channel.
    void Apply(std::span<const Vector4> pose) const;

    /// Ask for what Apply reads, a step or two ahead of it (see Prefetch.h): the bindings and the list of bones, and
    /// then through that the bones.
    void PrefetchBindings() const;
    void PrefetchBones() const;

private:
    /// A crowd's rigs are more than the cache keeps between frames: a binding names its bone by its place in `bones`,
    /// and is 20 bytes.
    struct Binding {
        static constexpr std::uint16_t NoBone = std::numeric_limits<std::uint16_t>::max();

        std::uint16_t bone = NoBone;
        AnimationClip::Property property;
        Vector4 rest;
    };

    std::vector<Binding> bindings;
    /// Each bone once.
    std::vector<Ref<SceneObject>> bones;
};

} // namespace Halvesk
