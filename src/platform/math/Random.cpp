/*
 * Everything is drawn from Next, which advances a single 64-bit state. The number and order of
 * draws therefore decide all later results: Direction uses two, and InsideUnitSphere and Rotation
 * use three.
 */
#include "platform/math/Random.h"

namespace Halvesk {

std::uint32_t RandomSource::Next() {
    // SplitMix64.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomSource::Range(int low, int high) {
    if (high <= low) {
        // Returns without drawing, so the sequence does not advance.
        return low;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales the draw to the span: for 10..14, a draw of 0x80000000 gives 10 + 2 = 12. The top
    // draw still falls short of `high`.
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomSource::Range(float low, float high) {
    return Lerp(low, high, Value());
}

float RandomSource::Value() {
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / largest;
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = Direction();
    // The cube root spreads points evenly through the volume; a plain factor would crowd them at
    // the centre.
    return direction * std::cbrt(Value());
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 RandomSource::Direction() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomSource::Rotation() {
    const Quaternion facing = LookRotation(Direction());
    return facing * AngleAxis(Range(0.0f, 360.0f), Axis::Forward);
}

} // namespace Halvesk
