/*
 * Turns a few waypoints into a dense line of points and measures how near a place lies to it. The
 * constructor samples a cubic curve between neighbouring waypoints and fills the points and their
 * bounds; NearestTo then works on the straight pieces between those points.
 */
#include "content/scenes/world/Course.h"

namespace Halvesk {

Course::Course(std::initializer_list<Vector3> waypoints) : Course(std::span(waypoints.begin(), waypoints.size())) {}

// Needs at least one waypoint, as the last one closes the line.
Course::Course(std::span<const Vector3> waypoints) {
    const std::vector<Vector3> knots(waypoints.begin(), waypoints.end());
    // A heading runs from the waypoint before to the one after, so the curves on both sides share
    // it and meet without a kink.
    const auto headingAt = [&](std::size_t i) {
        return Normalized(knots[std::min(i + 1, knots.size() - 1)] - knots[i == 0 ? 0 : i - 1]);
    };
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const float length = Distance(knots[i], knots[i + 1]);
        const Vector3 leaving = knots[i] + headingAt(i) * (length / 3);
        const Vector3 arriving = knots[i + 1] - headingAt(i + 1) * (length / 3);
        // A length of 10 gives 3 steps, at t = 0, 1/3 and 2/3; its end comes as the next point
        // added.
        const int steps = CeilToInt(length / Spacing);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float u = 1 - t;
            points.push_back(knots[i] * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) +
                             knots[i + 1] * (t * t * t));
        }
    }
    points.push_back(knots.back());
    for (const Vector3& point : points) {
        bounds.Include(point);
    }
}

Course::Nearest Course::NearestTo(float x, float z, float reach) const {
    Nearest nearest;
    if (x < bounds.min.x - reach || x > bounds.max.x + reach || z < bounds.min.z - reach || z > bounds.max.z + reach) {
        return nearest;
    }
    // The two extra spacings are for pieces that start beyond the reach but run into it.
    const float farthest = (reach + 2 * Spacing) * (reach + 2 * Spacing);
    for (const Vector3 *from = points.data(), *last = &points.back(); from != last; ++from) {
        const float offsetX = x - from->x;
        const float offsetZ = z - from->z;
        if (offsetX * offsetX + offsetZ * offsetZ > farthest) {
            continue;
        }
        const Vector3* to = from + 1;
        const float alongX = to->x - from->x;
        const float alongZ = to->z - from->z;
        const float share = Clamp01((offsetX * alongX + offsetZ * alongZ) / (alongX * alongX + alongZ * alongZ));
        const float distance = std::hypot(offsetX - alongX * share, offsetZ - alongZ * share);
        if (distance < nearest.distance) {
            nearest = {distance, Lerp(from->y, to->y, share)};
        }
    }
    return nearest;
}

} // namespace Halvesk
