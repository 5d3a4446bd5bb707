/*
 * Samples a cubic curve into two tables of points, one keyed by the distance along the curve and
 * one by the distance over the ground, and answers distance lookups from them. SetPointsInArray
 * has to fill both tables first; until then a lookup by distance returns a default point. Lookups
 * by `t` go straight to the curve and need no tables, but they do need the curve to be set.
 */
#include "enemies/curves/BezierRoutePart.h"

#include "enemies/curves/BezierCubicCurve.h"

#include <algorithm>

namespace Halvesk {
namespace {

float GroundDistance(const Vector3& from, const Vector3& to) {
    return Length(Vector3{to.x - from.x, 0, to.z - from.z});
}

/// Between the sample before the first one beyond the distance, and that one.
BezierPoint LookUp(const std::vector<BezierPoint>& points, float distance, int& indexToStartSearching) {
    // The search only moves forward from the hint, so a follower that advances pays for just the
    // samples it passes. A caller that goes back along the curve, or changes to another one, must
    // reset the hint.
    if (points.empty()) {
        return {};
    }
    if (points.size() == 1) {
        return points.front();
    }
    const int last = static_cast<int>(points.size()) - 1;
    // The hint is kept at 1 or more so that `after - 1` is a valid index, and a stale hint from a
    // longer table is brought back into range.
    int after = std::clamp(indexToStartSearching, 1, last);
    while (after < last && points[after].distanceFromCurveStart <= distance) {
        ++after;
    }
    indexToStartSearching = after;
    const BezierPoint& from = points[after - 1];
    const BezierPoint& to = points[after];
    const float span = to.distanceFromCurveStart - from.distanceFromCurveStart;
    // With samples at 0, 10 and 20, a distance of 15 ends between the last two with a share of
    // 0.5. Beyond the last sample the share stops at 1, which gives the end of the curve. Two
    // samples at the same distance, as on a vertical piece measured over the ground, have no span
    // to divide by.
    const float share = span > 0 ? std::clamp((distance - from.distanceFromCurveStart) / span, 0.0f, 1.0f) : 0.0f;
    return {.distanceFromCurveStart = from.distanceFromCurveStart + span * share,
            .position = Lerp(from.position, to.position, share),
            .direction = Lerp(from.direction, to.direction, share)};
}

} // namespace

std::vector<Ref<BezierRoutePart>> BezierRoutePart::NextRoutePartsActive() const {
    std::vector<Ref<BezierRoutePart>> active;
    // The order of nextRouteParts is kept, and unset references are dropped along with inactive
    // parts.
    std::ranges::copy_if(nextRouteParts, std::back_inserter(active),
                         [](const Ref<BezierRoutePart>& part) { return part && part->isActive; });
    return active;
}

void BezierRoutePart::SetPointsInArray() {
    const int count = std::max(numberOfPoints, 2);
    pointsInCurveArray.assign(count, {});
    pointsInCurveArray2D.assign(count, {});
    Vector3 current = curve->GetPoint(0);
    Vector3 previous = current;
    float distance = 0;
    float distance2D = 0;
    for (int i = 0; i < count; ++i) {
        // One sample ahead of `current`, which lies at i / (count - 1): with 5 points the samples
        // are at 0, 0.25, 0.5, 0.75 and 1. At least two points are needed to keep the divisor
        // above zero.
        const Vector3 next = curve->GetPoint(static_cast<float>(i + 1) / static_cast<float>(count - 1));
        // In the first round `previous` equals `current`, so both tables start at distance 0.
        distance += Length(current - previous);
        distance2D += GroundDistance(previous, current);
        pointsInCurveArray[i] = {.distanceFromCurveStart = distance, .position = current, .direction = next - current};
        pointsInCurveArray2D[i] = {
            .distanceFromCurveStart = distance2D, .position = current, .direction = next - current};
        previous = current;
        current = next;
    }
    routeLength = distance;
    routeLength2D = distance2D;
}

BezierPoint BezierRoutePart::GetPoint(float distanceFromCurveStart, int& indexToStartSearching) const {
    return LookUp(pointsInCurveArray, distanceFromCurveStart, indexToStartSearching);
}

BezierPoint BezierRoutePart::GetPoint2D(float distanceFromCurveStart, int& indexToStartSearching) const {
    return LookUp(pointsInCurveArray2D, distanceFromCurveStart, indexToStartSearching);
}

Vector3 BezierRoutePart::GetPoint(float t) const {
    return curve->GetPoint(t);
}

Vector3 BezierRoutePart::GetDirection(float t) const {
    return curve->GetDirection(t);
}

float BezierRoutePart::GetTFromDistance(float startingT, float distanceToPast, bool /*isConsideringY*/) const {
    return curve->GetTFromDistance(startingT, distanceToPast, false);
}

} // namespace Halvesk
