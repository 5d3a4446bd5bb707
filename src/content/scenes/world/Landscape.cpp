/*
 * Works out the height of the ground at a place and its distance to the nearest road. WildHeight
 * sums the base shape, bumps, hills and mountains; At then levels that towards the roads and lanes
 * and last cuts the rivers, an order that lets a river run through a road.
 */
#include "content/scenes/world/Landscape.h"

#include "content/scenes/world/Noise.h"

namespace Halvesk {
namespace {

/// The ground is level this far from the middle of a road, and wild again at the second distance.
constexpr float LevelledWidth = 5.5f;
constexpr float EmbankmentWidth = 13;
constexpr float RiverBankWidth = 5;
constexpr float FoothillsWidth = 330;

float WildHeight(const Landscape& land, float x, float z) {
    const float fromCenter = std::hypot(x - land.center.x, z - land.center.y);
    // The second, broader noise stays out of the middle: its strength grows from 90 to 210 away,
    // with 4.5 at 150.
    float height = land.baseHeight(x, z) + land.roughness * SmoothNoise(x, z, 13, land.seed) +
                   SmoothStep(0, 9, (fromCenter - 90) / 120) * (SmoothNoise(x, z, 60, land.seed + 1) + 0.4f);

    // Between 0.84 and 1.16, so the foot of a hill with a radius of 20 wavers between about 17 and
    // 24.
    const float raggedness = 1 + 0.16f * SmoothNoise(x, z, 9, land.seed + 2);
    for (const Hill& hill : land.hills) {
        const float share = std::hypot(x - hill.center.x, z - hill.center.y) / hill.radius * raggedness;
        if (share < 1) {
            height += SmoothStep(hill.height, 0, InverseLerp(hill.plateau, 1, share));
        }
    }

    if (fromCenter > land.mountains.start) {
        const float rise = SmoothStep(0, land.mountains.height, (fromCenter - land.mountains.start) / FoothillsWidth);
        height +=
            rise * (0.2f + 0.8f * RidgeNoise(x, z, 260, land.seed + 3) + 0.06f * SmoothNoise(x, z, 35, land.seed));
    }
    return height;
}

} // namespace

Landscape::Sample Landscape::At(float x, float z) const {
    Sample sample{WildHeight(*this, x, z), EmbankmentWidth};

    // Where roads run close together, the nearer one counts for far more.
    float weights = 0;
    float roadHeight = 0;
    for (const std::vector<Course>* courses : {&roads, &lanes}) {
        for (const Course& course : *courses) {
            const Course::Nearest nearest = course.NearestTo(x, z, EmbankmentWidth);
            if (nearest.distance < EmbankmentWidth) {
                // Roads at 2 and 6.5 weigh about 0.51 and 0.06. The small addition keeps the sum
                // above zero at the very edge, as it is divided by below.
                const float weight = std::pow(1 - nearest.distance / EmbankmentWidth, 4.0f) + 1e-6f;
                weights += weight;
                roadHeight += weight * nearest.height;
                sample.roadDistance = std::min(sample.roadDistance, nearest.distance);
            }
        }
    }
    if (weights > 0) {
        sample.height = SmoothStep(roadHeight / weights, sample.height,
                                   InverseLerp(LevelledWidth, EmbankmentWidth, sample.roadDistance));
    }

    for (const Course& river : rivers) {
        const Course::Nearest nearest = river.NearestTo(x, z, riverHalfWidth + RiverBankWidth);
        // With a half width of 4, it is 0 at 2 from the middle and 1 at 9, where the bank ends.
        const float bank = (nearest.distance - riverHalfWidth / 2) / (riverHalfWidth / 2 + RiverBankWidth);
        if (bank < 1) {
            // The minimum keeps a river from raising ground that already lies lower.
            sample.height = std::min(sample.height, SmoothStep(nearest.height, sample.height, bank));
        }
    }
    return sample;
}

} // namespace Halvesk
