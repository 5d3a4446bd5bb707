/*
 * Plays the states of one layer, with up to four motions kept from the oldest to the newest.
 * Entering a state puts a motion on top, advancing the fades raises the weights and drops what is
 * fully covered, and blending samples the motions from the bottom up into the pose. The
 * constructor enters state 0, so at least one motion is there from then on, and the other methods
 * rely on that.
 */
#include "platform/animation/LayerPlayer.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// The share of its clip that a motion shows. The end of a lap is the clip's end, not its start.
float ShownShare(const LayerPlayer::Motion& motion) {
    // For a looping clip a time of 2.25 shows 0.25 and a time of 2 shows 1, while 0 still shows
    // the start.
    if (!motion.state->clip.IsLooping()) {
        return Clamp01(motion.time);
    }
    const float share = Repeat(motion.time, 1);
    return share == 0 && motion.time > 0 ? 1 : share;
}

// The value acts within the frame of what lies beneath, so the order of the quaternions matters.
Vector4 Added(AnimationClip::Property property, const Vector4& beneath, const Vector4& value) {
    switch (property) {
    case AnimationClip::Property::Rotation: return AsChannelValue(AsRotation(beneath) * AsRotation(value));
    case AnimationClip::Property::Scale: return beneath * value;
    case AnimationClip::Property::Position: break;
    }
    return beneath + value;
}

} // namespace

void LayerPlayer::Enter(std::size_t state, float fadeTime, float time) {
    const bool fades = fadeTime > 0;
    if (!fades) {
        // Without a fade the new motion hides all others at once, so they go. With all four places
        // taken, the oldest makes room.
        count = 0;
    } else if (count == motions.size()) {
        DropOldest(1);
    }
    // A fade of 0.25 s gains 4 a second. The test for a fade also prevents a division by zero.
    motions[count++] = {&layer->states[state], time, fades ? 0.0f : 1.0f, fades ? 1 / fadeTime : 0};
    ++entries;
}

void LayerPlayer::AdvanceFades(float seconds) {
    // Goes from the newest down, since the first motion to reach full weight hides all beneath it.
    // If the third of three does, two are dropped and it becomes the bottom one. The bottom motion
    // has nothing to fade over and is skipped.
    for (std::size_t i = count - 1; i > 0; --i) {
        motions[i].weight = Clamp01(motions[i].weight + motions[i].fadeRate * seconds);
        if (motions[i].weight == 1) {
            DropOldest(i);
            return;
        }
    }
}

void LayerPlayer::Blend(std::span<const AnimationChannel> channels, std::span<Vector4> pose) const {
    if (count == 1) {
        Sample(motions[0], channels, pose);
        return;
    }
    // These buffers keep their memory between calls and are shared by all players, so two calls
    // must not overlap.
    static std::vector<Vector4> beneath;
    static std::vector<Vector4> target;
    beneath.assign(pose.begin(), pose.end());
    Sample(motions[0], channels, pose);
    for (const Motion& motion : std::span(motions).subspan(1, count - 1)) {
        // Each motion starts from the pose of the layers beneath, not from the blend so far.
        // Otherwise an adding layer would add twice, and channels that a motion lacks would not
        // return to the lower layers' values.
        target = beneath;
        Sample(motion, channels, target);
        const float weight = SmoothStep(0, 1, motion.weight);
        for (std::size_t i = 0; i < pose.size(); ++i) {
            const bool isLongWay =
                channels[i].property == AnimationClip::Property::Rotation && glm::dot(pose[i], target[i]) < 0;
            // Blended quaternions lose their unit length; `Rig::Apply` normalizes them.
            pose[i] += ((isLongWay ? -target[i] : target[i]) - pose[i]) * weight;
        }
    }
}

void LayerPlayer::Sample(const Motion& motion, std::span<const AnimationChannel> channels,
                         std::span<Vector4> pose) const {
    const BakedState& state = *motion.state;
    const std::size_t tracks = state.channels.size();
    const float place = ShownShare(motion) * static_cast<float>(state.intervals);
    // With 30 intervals, a share of 1 gives place 30, held to frame 29 with `between` at 1. That
    // shows the last row without reading past it.
    const std::size_t frame = std::min(static_cast<std::size_t>(place), state.intervals - 1);
    const float between = place - static_cast<float>(frame);
    for (std::size_t track = 0; track < tracks; ++track) {
        const Vector4& from = state.frames[frame * tracks + track];
        const Vector4 value = from + (state.frames[(frame + 1) * tracks + track] - from) * between;
        const std::size_t channel = state.channels[track];
        const bool adds = layer->blend == AnimatorLayer::Adds;
        pose[channel] = adds ? Added(channels[channel].property, pose[channel], value) : value;
    }
}

void LayerPlayer::DropOldest(std::size_t dropped) {
    std::shift_left(motions.begin(), motions.end(), static_cast<std::ptrdiff_t>(dropped));
    count -= dropped;
}

} // namespace Halvesk
