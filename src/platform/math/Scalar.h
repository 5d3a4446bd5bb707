#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Halvesk {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// Unlike std::clamp, this is harmless when the bounds are crossed: the lower one is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// Every interpolation clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// Returns the target exactly on arrival.
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Wraps the value into 0..length, also from below.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

/// The shortest turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace Halvesk
