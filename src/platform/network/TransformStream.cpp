/*
 * Reads an object's pose for the network and moves the copies on other clients smoothly towards
 * the poses they receive. Exchange packs the rotation into one int and, when a pose arrives, hands
 * it to GlideTo, which starts a glide or jumps. Update then advances that glide each frame until
 * progress reaches 1. CurrentPose and Place both follow isLocal, so a pose is read and set in the
 * same space.
 */
#include "platform/network/TransformStream.h"

#include "platform/network/NetworkRuntime.h"

#include <cmath>
#include <numbers>

namespace Halvesk {
namespace {

/// A little longer than a tick, so that a late one does not show as a halt.
constexpr float GlideTime = NetworkRuntime::SendInterval * 1.5f;

// A rotation travels as one int: the index of its largest component, then the other three in ten bits each. That is
// true to a sixth of a degree.
constexpr int ComponentBits = 10;
constexpr std::uint32_t ComponentMask = (1 << ComponentBits) - 1;
// The three smaller components lie within 1/sqrt(2) of zero, so scaling makes them -511..511.
// Adding 511 gives 0..1022, which fits ten bits; a component of 0 travels as 511.
constexpr int ComponentZero = 511;
constexpr float ComponentScale = ComponentZero * std::numbers::sqrt2_v<float>;

int PackRotation(const Quaternion& rotation) {
    int largest = 0;
    for (int index = 1; index < 4; ++index) {
        largest = std::abs(rotation[index]) > std::abs(rotation[largest]) ? index : largest;
    }
    // A quaternion and its negation are the same rotation, so the sign is turned to make the
    // largest component positive. Only then can UnpackRotation restore it as a positive root.
    const float scale = rotation[largest] < 0 ? -ComponentScale : ComponentScale;
    auto bits = static_cast<std::uint32_t>(largest);
    for (int step = 1; step < 4; ++step) {
        const long component = std::lround(rotation[(largest + step) % 4] * scale) + ComponentZero;
        bits = bits << ComponentBits | (static_cast<std::uint32_t>(component) & ComponentMask);
    }
    return static_cast<int>(bits);
}

Quaternion UnpackRotation(int packed) {
    auto bits = static_cast<std::uint32_t>(packed);
    const auto largest = static_cast<int>(bits >> 3 * ComponentBits);
    Quaternion rotation(0, 0, 0, 0);
    // The last component packed lies in the lowest bits, so the steps run backwards.
    for (int step = 3; step > 0; --step, bits >>= ComponentBits) {
        const int component = static_cast<int>(bits & ComponentMask) - ComponentZero;
        rotation[(largest + step) % 4] = static_cast<float>(component) / ComponentScale;
    }
    // This slot is still 0, so the dot product covers just the other three. Rounding can push
    // their sum past 1, hence the floor at 0.
    rotation[largest] = std::sqrt(std::max(0.0f, 1 - glm::dot(rotation, rotation)));
    return glm::normalize(rotation);
}

} // namespace

void TransformStream::Update() {
    if (progress >= 1 || !hasTarget) {
        return;
    }
    if (IsMine()) {
        hasTarget = false;
        return;
    }
    progress += Time::UnscaledDelta() / GlideTime;
    Place({Lerp(origin.position, target.position, progress), Lerp(origin.rotation, target.rotation, progress)});
}

void TransformStream::Exchange(Stream& stream) {
    Pose pose = CurrentPose();
    stream.Value(pose.position);
    stream.Value(PackRotation(pose.rotation), [&](int packed) { GlideTo({pose.position, UnpackRotation(packed)}); });
}

Pose TransformStream::CurrentPose() const {
    return isLocal ? Pose{Object().LocalPosition(), Object().LocalRotation()} : Object().WorldPose();
}

void TransformStream::Place(const Pose& pose) {
    if (isLocal) {
        Object().SetLocalPose(pose);
    } else {
        Object().SetPose(pose);
    }
}

void TransformStream::GlideTo(const Pose& pose) {
    // Starts from the pose shown now, not from the old target, so a pose that arrives in mid-glide
    // causes no jerk.
    origin = CurrentPose();
    target = pose;
    progress = 0;
    if (!hasTarget || glm::distance(origin.position, target.position) > jumpDistance) {
        Place(target);
        progress = 1;
    }
    // Stays false while inactive, so the next pose is placed at once.
    hasTarget = IsActiveAndEnabled();
}

} // namespace Halvesk
