#pragma once

#include "platform/animation/BakedGraph.h"

#include <array>
#include <span>

namespace Halvesk {

/// The states that one layer of an animator is playing: the present one, over those that it is fading in from.
class LayerPlayer {
public:
    struct Motion {
        const BakedState* state = nullptr;
        /// In clip lengths.
        float time = 0;
        /// How much of what lies beneath it covers, and what that gains in a second.
        float weight = 1;
        float fadeRate = 0;
        /// Its time has yet to move, so a cue at exactly that time is still due.
        bool isFresh = true;
    };

    explicit LayerPlayer(const BakedLayer& layer) : layer(&layer) { Restart(); }

    const BakedLayer& Layer() const { return *layer; }
    std::span<Motion> Motions() { return {motions.data(), count}; }
    const Motion& Present() const { return motions[count - 1]; }
    /// Changes with every `Enter`.
    std::uint32_t Entries() const { return entries; }

    void Restart() { Enter(0, 0, 0); }
    void Enter(std::size_t state, float fadeTime, float time);
    void AdvanceFades(float seconds);

    /// Lays this layer over the channel values of those beneath.
    void Blend(std::span<const AnimationChannel> channels, std::span<Vector4> pose) const;

private:
    void Sample(const Motion& motion, std::span<const AnimationChannel> channels, std::span<Vector4> pose) const;
    void DropOldest(std::size_t dropped);

    const BakedLayer* layer;
    std::array<Motion, 4> motions;
    std::size_t count = 0;
    std::uint32_t entries = 0;
};

} // namespace Halvesk
