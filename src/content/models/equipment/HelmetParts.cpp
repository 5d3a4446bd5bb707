/*
 * Supplies the pieces that helmets are put together from: dome, band, face guards, crest, wings
 * and the like. The pieces add their shapes to the builder they are given and keep nothing
 * themselves. They fit one another because they share the measures of the skull, above all the
 * oval at brow height.
 */
#include "content/models/equipment/HelmetParts.h"

namespace Halvesk {
namespace {

constexpr int helmetSides = 12;

/// A skull is longer than it is wide.
MeshBuilder Oval(const MeshBuilder& skull) {
    // Turned shapes are round with radii measured at the side; this stretch takes a radius of Side
    // to Front along Z.
    return skull.Scaled({1, 1, HelmetParts::Front / HelmetParts::Side});
}

Vector3 OnRim(float degrees, float height, float widening = 1) {
    // Degrees count from the face: 0 is in front, 90 at the side and 180 behind. The same oval as
    // that of the dome, so guards start at its rim.
    return {std::sin(Radians(degrees)) * HelmetParts::Side * widening, height,
            std::cos(Radians(degrees)) * HelmetParts::Front * widening};
}

} // namespace

void HelmetParts::Dome(const MeshBuilder& skull, const Paint& paint, float peak) {
    // The tip takes the whole peak and the ring below it a third, so a peak of 0.12 lifts that
    // ring by 0.04 and draws the dome to a point.
    Oval(skull).Lathe({{Side, BrowHeight},
                       {Side * 0.95f, 0.15f},
                       {Side * 0.74f, 0.235f},
                       {Side * 0.38f, 0.285f + peak / 3},
                       {0, Top + peak}},
                      paint, helmetSides);
}

void HelmetParts::Band(const MeshBuilder& skull, const Paint& paint, float height) {
    // The band starts just below the rim and stands a little outside it, so that it covers the
    // edge of the dome.
    const float bottom = BrowHeight - 0.005f;
    Oval(skull).Lathe({{Side + 0.012f, bottom}, {Side + 0.01f, bottom + height}}, paint, helmetSides);
}

void HelmetParts::Guard(const MeshBuilder& skull, const Paint& paint, float top, float bottom, float opening,
                        float flare) {
    constexpr int plates = 10;
    // An opening of 45 leaves 270 degrees, or 27 for each plate: the first spans 45 to 72 and the
    // last 288 to 315.
    const float step = (360 - 2 * opening) / plates;
    for (int plate = 0; plate < plates; ++plate) {
        const float from = opening + step * static_cast<float>(plate);
        skull.Sheet(
            {OnRim(from, top), OnRim(from + step, top), OnRim(from + step, bottom, flare), OnRim(from, bottom, flare)},
            paint);
    }
}

void HelmetParts::NoseGuard(const MeshBuilder& skull, const Paint& paint) {
    skull.At({0, 0, Front + 0.008f})
        .Extrude({{-0.035f, 0.11f},
                  {0.035f, 0.11f},
                  {0.016f, 0.02f},
                  {0.022f, -0.07f},
                  {0, -0.1f},
                  {-0.022f, -0.07f},
                  {-0.016f, 0.02f}},
                 0.016f, paint);
}

void HelmetParts::Rib(const MeshBuilder& skull, const Paint& paint, float thickness) {
    std::vector<TubePoint> path;
    // Goes from the back over the top to the front in nine points. Steps of 22.5 are exact in
    // floating point, so the loop does reach 90.
    for (float degrees = -90; degrees <= 90; degrees += 22.5f) {
        const float height = BrowHeight + std::cos(Radians(degrees)) * (Top - BrowHeight);
        path.push_back({{0, height, std::sin(Radians(degrees)) * Front}, thickness});
    }
    skull.Tube(path, paint, 4);
}

void HelmetParts::Crest(const MeshBuilder& skull, const std::vector<Vector2>& outline, const Paint& paint,
                        float thickness) {
    skull.At({}, Euler(0, -90, 0)).Extrude(outline, thickness, paint);
}

void HelmetParts::Wing(const MeshBuilder& side, const Paint& paint, int feathers, float length) {
    for (int feather = 0; feather < feathers; ++feather) {
        // Each feather is shorter by 0.13 of the full length and leans 21 degrees further back.
        // The length stays positive for up to eight feathers.
        const float size = length * (1 - 0.13f * static_cast<float>(feather));
        side.At({Side, 0.1f, 0.03f}, Euler(0, 0, -22) * Euler(-12 - 21 * static_cast<float>(feather), 0, 0))
            .Ellipsoid({0, size / 2, 0}, {0.012f, size / 2, 0.042f}, paint, 6);
    }
}

void HelmetParts::Crown(const MeshBuilder& skull, const Paint& paint, int spikes, float length, float lean) {
    for (int spike = 0; spike < spikes; ++spike) {
        const float degrees = 360.0f * static_cast<float>(spike) / static_cast<float>(spikes);
        // Spikes are longest over the brow and half as long behind, and every second one is cut to
        // 0.7. A length of 0.46 with 12 spikes gives 0.46 in front, about 0.31 beside it and 0.23
        // at the back.
        const float size = length * (0.75f + 0.25f * std::cos(Radians(degrees))) * (spike % 2 == 0 ? 1 : 0.7f);
        skull.Cone(OnRim(degrees, BrowHeight + 0.03f, 0.95f), OnRim(degrees, BrowHeight + size, lean), 0.04f, paint, 4);
    }
}

void HelmetParts::Gem(const MeshBuilder& skull, const Paint& paint) {
    // The stone is centred 0.015 before the brow with a half depth of 0.025, so its back is sunk
    // in and no gap shows.
    skull.Ellipsoid({0, BrowHeight + 0.04f, Front + 0.015f}, {0.032f, 0.042f, 0.025f}, paint, 6);
}

} // namespace Halvesk
