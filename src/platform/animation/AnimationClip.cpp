/*
 * Builds clips through chained calls and computes the value of a track at a given time. The
 * building methods go through TrackOf, which finds or creates the one track for a bone and
 * property, so repeated calls extend the same track. Keys and cues are sorted as they are
 * inserted, and CurveThrough relies on that order. Evaluate adds the curve through the keys and
 * the waves.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace Halvesk {

namespace {

using Key = AnimationClip::Key;

// The phase counts in turns: with phase 0.5 and one cycle, time 0.25 gives sin(270 degrees), the
// full negative amplitude. A whole number of cycles gives the same value at times 0 and 1, so a
// loop has no jump.
std::function<Vector3(float)> SineWave(Vector3 amplitude, float phase, float cycles) {
    return [=](float time) { return amplitude * std::sin(2 * std::numbers::pi_v<float> * (cycles * time + phase)); };
}

/// The slope at a key that lets the curve flow through it without overshooting: level wherever the motion turns.
Vector3 SlopeAt(const Key& before, const Key& key, const Key& after) {
    Vector3 slope{};
    // At the ends of a clip that holds, the neighbour is the key itself. A level slope there
    // avoids a division by zero and eases the motion in and out.
    if (before.time >= key.time || key.time >= after.time) {
        return slope;
    }
    const Vector3 in = (key.value - before.value) / (key.time - before.time);
    const Vector3 out = (after.value - key.value) / (after.time - key.time);
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean stays near the gentler slope: 1 and 3 give 1.5. Opposite or zero
        // slopes leave the axis level, which also keeps the divisor from being zero.
        if (in[axis] * out[axis] > 0) {
            slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
        }
    }
    return slope;
}

} // namespace

// The animator divides by the length, so zero and negative lengths are raised to a millisecond.
AnimationClip::AnimationClip(std::string name, float length, Ending ending)
    : name(std::move(name)), length(std::max(length, 0.001f)), ending(ending) {}

AnimationClip& AnimationClip::Rotate(std::string_view bone, std::initializer_list<Key> keys) {
    return AddKeys(bone, Property::Rotation, keys);
}

AnimationClip& AnimationClip::Move(std::string_view bone, std::initializer_list<Key> keys) {
    return AddKeys(bone, Property::Position, keys);
}

AnimationClip& AnimationClip::Scale(std::string_view bone, std::initializer_list<Key> keys) {
    return AddKeys(bone, Property::Scale, keys);
}

AnimationClip& AnimationClip::Pose(float time, const std::vector<BoneAngles>& bones) {
    for (const BoneAngles& posed : bones) {
        Rotate(posed.bone, {{time, posed.angles}});
    }
    return *this;
}

AnimationClip& AnimationClip::Swing(std::string_view bone, Vector3 angles, float phase, float cycles) {
    // Waves add up: a second call for the same bone joins the first, whereas a key replaces one at
    // the same time.
    TrackOf(bone, Property::Rotation).waves.push_back(SineWave(angles, phase, cycles));
    return *this;
}

AnimationClip& AnimationClip::Bob(std::string_view bone, Vector3 offset, float phase, float cycles) {
    TrackOf(bone, Property::Position).waves.push_back(SineWave(offset, phase, cycles));
    return *this;
}

AnimationClip& AnimationClip::Linear() {
    // Holds for the keys of the whole clip, whether added before or after this call; waves stay
    // sines.
    isLinear = true;
    return *this;
}

AnimationClip& AnimationClip::At(float time, std::function<void(SceneObject&)> raise) {
    // Inserting before the first later cue keeps cues of equal time in the order they were added,
    // which is the order the animator raises them in.
    const auto later = std::find_if(cues.begin(), cues.end(), [time](const Cue& cue) { return cue.time > time; });
    cues.insert(later, {time, std::move(raise)});
    return *this;
}

Vector3 AnimationClip::Evaluate(const Track& track, float time) const {
    // CurveThrough needs at least one key, and a track made by Swing or Bob alone has none.
    Vector3 value = track.keys.empty() ? Vector3{} : CurveThrough(track.keys, time);
    for (const auto& wave : track.waves) {
        value += wave(time);
    }
    return value;
}

AnimationClip::Track& AnimationClip::TrackOf(std::string_view bone, Property property) {
    for (Track& track : tracks) {
        if (track.bone == bone && track.property == property) {
            return track;
        }
    }
    // The reference lasts until another track is added, which may move the list, so callers use it
    // at once.
    return tracks.emplace_back(Track{std::string(bone), property, {}, {}});
}

AnimationClip& AnimationClip::AddKeys(std::string_view bone, Property property, std::initializer_list<Key> keys) {
    std::vector<Key>& sorted = TrackOf(bone, property).keys;
    for (const Key& key : keys) {
        // A new key replaces one at exactly the same time, so no two keys of a track share a time.
        std::erase_if(sorted, [&](const Key& other) { return other.time == key.time; });
        sorted.insert(
            std::find_if(sorted.begin(), sorted.end(), [&](const Key& other) { return other.time > key.time; }), key);
    }
    return *this;
}

Vector3 AnimationClip::CurveThrough(const std::vector<Key>& keys, float time) const {
    // A looping clip's keys repeat in the laps before and after. If they reach from 0 to 1, the last key is the first
    // of the next lap, which may then start from another value: a wheel ends at 360 degrees.
    const bool closesItself = keys.back().time - keys.front().time >= 1;
    // Counts the keys that belong to one lap. Values 0, 180 and 360 at times 0, 0.5 and 1 give a
    // period of 2 and a gain of 360, so index 3 is time 1.5 at 540 and index -1 is time -0.5 at
    // -180.
    const int period = static_cast<int>(keys.size()) - (closesItself ? 1 : 0);
    const Vector3 gainPerLap = closesItself ? keys.back().value - keys.front().value : Vector3{};
    const auto keyAt = [&](int index) -> Key {
        if (!IsLooping()) {
            return keys[std::clamp(index, 0, static_cast<int>(keys.size()) - 1)];
        }
        // Rounds down because integer division would put index -1 in lap 0 and read before the
        // first key.
        const float lap = std::floor(static_cast<float>(index) / static_cast<float>(period));
        const Key& key = keys[index - static_cast<int>(lap) * period];
        return {key.time + lap, key.value + gainPerLap * lap};
    };

    // As the keys are sorted, this count is the index of the first key after `time`. It is 0
    // before the first key, where a loop starts from the previous lap's last key.
    const auto next =
        static_cast<int>(std::count_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time <= time; }));
    const Key from = keyAt(next - 1);
    const Key to = keyAt(next);
    const float span = to.time - from.time;
    // Outside its keys a holding clip gets the same end key twice, and keeps that value.
    if (span <= 0) {
        return from.value;
    }
    const float done = (time - from.time) / span;
    const float left = 1 - done;
    if (isLinear) {
        return from.value * left + to.value * done;
    }
    // Handles a third of the span along each slope make this a cubic Bezier curve that leaves and
    // reaches the keys at those slopes. From 0 to 0.1 with level slopes, the handles equal the
    // keys and halfway gives 0.05.
    const Vector3 fromHandle = from.value + SlopeAt(keyAt(next - 2), from, to) * (span / 3);
    const Vector3 toHandle = to.value - SlopeAt(from, to, keyAt(next + 1)) * (span / 3);
    return left * left * (from.value * left + fromHandle * (3 * done)) +
           done * done * (toHandle * (3 * left) + to.value * done);
}

} // namespace Halvesk
