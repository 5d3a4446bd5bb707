/*
 * Makes repeatable noise by hashing the corners of a square lattice with the seed and blending
 * smoothly between them, and folds that noise into ridges.
 */
#include "content/scenes/world/Noise.h"

#include "platform/math/Scalar.h"

#include <cstdint>

namespace Halvesk {
namespace {

float LatticeValue(int x, int z, int seed) {
    std::uint32_t bits = x * 0x27D4EB2Du + z * 0x165667B1u + seed * 0x9E3779B9u;
    bits = (bits ^ bits >> 15) * 0x85EBCA6Bu;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

} // namespace

float SmoothNoise(float x, float z, float size, int seed) {
    // Rounding down, not towards zero, keeps the cells even across the origin: -5 at size 10 is
    // halfway through column -1.
    const int column = FloorToInt(x / size);
    const int row = FloorToInt(z / size);
    const float across = x / size - static_cast<float>(column);
    return SmoothStep(SmoothStep(LatticeValue(column, row, seed), LatticeValue(column + 1, row, seed), across),
                      SmoothStep(LatticeValue(column, row + 1, seed), LatticeValue(column + 1, row + 1, seed), across),
                      z / size - static_cast<float>(row));
}

float RidgeNoise(float x, float z, float size, int seed) {
    // The noise's zero crossings become the crests, and squaring below widens the valleys between
    // them.
    const float broad = 1 - std::abs(SmoothNoise(x, z, size, seed));
    const float fine = 1 - std::abs(SmoothNoise(x, z, size * 0.37f, seed + 1));
    return broad * broad * (0.65f + 0.35f * fine);
}

} // namespace Halvesk
