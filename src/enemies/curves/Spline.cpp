/*
 * Holds a chain of cubic segments and a second list of samples at even spacing along it. Edits
 * touch the control points alone, while distance lookups read the samples alone, so changes show
 * only after UpdateEvenlySpacedPoints. Neighbouring segments share an anchor, which is why each
 * further segment adds three points.
 */
#include "enemies/curves/Spline.h"

#include "enemies/curves/CurvePoints.h"

namespace Halvesk {
namespace {

constexpr float initialSplineLengthMultiplier = 3;
constexpr float initialSplineAnchorLengthMultiplier = 0.5f;
constexpr float tIterationMultiplier = 10;

} // namespace

Spline::Spline(const Vector3& center, float resolution, float spacing) : spacing(spacing), resolution(resolution) {
    const Vector3 toAnchor = Axis::Forward * initialSplineLengthMultiplier;
    // The anchors end up 3 behind and ahead of the centre, and the controls 1.5 along and 1.5 to
    // the side, which makes a slight S.
    const Vector3 toControl =
        (Axis::Forward + Axis::Right) * initialSplineAnchorLengthMultiplier * initialSplineLengthMultiplier;
    points = {center - toAnchor, center - toControl, center + toControl, center + toAnchor};
    UpdateEvenlySpacedPoints();
}

std::array<Vector3, Spline::PointsCountInSegment> Spline::GetPointsInSegment(int segmentIndex) const {
    // Segment 1 takes points 3 to 6. In a looped spline the last segment's fourth index wraps to
    // point 0.
    const int first = segmentIndex * PointsCountInAnchor;
    return {points[first], points[first + 1], points[first + 2], points[LoopIndex(first + 3)]};
}

void Spline::AddSegment(const Vector3& anchorPosition) {
    // Mirrors the last control about the last anchor: with these at 2 and 3 the new control is 4,
    // and for a new anchor at 10 the second control is 7.
    const Vector3 mirroredControl = points.back() * 2 - points[points.size() - 2];
    points.insert(points.end(), {mirroredControl, (anchorPosition + mirroredControl) / 2, anchorPosition});
}

void Spline::MovePoint(int index, const Vector3& position, bool isAdjustingOtherPoints) {
    const Vector3 offset = position - points[index];
    points[index] = position;
    if (!isAdjustingOtherPoints) {
        return;
    }

    if (!IsControlPointIndex(index)) {
        // The end anchors of an open spline have a control on one side only.
        for (const int control : {index + 1, index - 1}) {
            if (HasPoint(control)) {
                points[LoopIndex(control)] += offset;
            }
        }
        return;
    }

    // Finds the side of the anchor: point 2 has it after itself, at 3, and the opposite control at
    // 4; point 4 has it before itself, and the opposite control at 2.
    const int towardsAnchor = IsControlPointIndex(index + 1) ? -1 : 1;
    if (HasPoint(index + 2 * towardsAnchor)) {
        const Vector3 anchor = points[LoopIndex(index + towardsAnchor)];
        Vector3& opposite = points[LoopIndex(index + 2 * towardsAnchor)];
        // The opposite control is turned into line but keeps its own distance from the anchor.
        opposite = anchor + Normalized(anchor - position) * Distance(anchor, opposite);
    }
}

void Spline::UpdateEvenlySpacedPoints() {
    pointsOnSpline = {points.front()};
    Vector3 previous = points.front();
    float sinceLastSample = 0;

    for (int segment = 0; segment < SegmentsCount(); ++segment) {
        const auto [p0, p1, p2, p3] = GetPointsInSegment(segment);
        const float controlNetLength = Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3);
        const float estimatedLength = Distance(p0, p3) + controlNetLength / 2;
        // The estimate only sets how finely the curve is walked. A straight segment of length 3
        // counts as 4.5, so at resolution 1 the step is 1/45.
        const float step = 1 / (estimatedLength * resolution * tIterationMultiplier);

        for (float t = 0; t <= 1;) {
            // The last step may carry `t` past 1; the clamping in CalculateCubic then puts the
            // point on the end anchor.
            t += step;
            const Vector3 point = Curves::CalculateCubic(p0, p1, p2, p3, t);
            sinceLastSample += Distance(previous, point);
            // One step may hold several samples, each set back from the point by the excess. With
            // spacing 1, a step from 0 to 2.5 gives samples at 1 and 2 and carries 0.5 over, even
            // into the next segment. The spacing must be above zero for this loop to end.
            while (sinceLastSample >= spacing) {
                sinceLastSample -= spacing;
                previous = point + Normalized(previous - point) * sinceLastSample;
                pointsOnSpline.push_back(previous);
            }
            previous = point;
        }
    }
    length = spacing * static_cast<float>(pointsOnSpline.size() - 1);
}

Vector3 Spline::GetPointAtDistance(float distance) const {
    // At length 10, a distance of 12 becomes 2 on a loop and 10 on an open spline.
    distance = isLooped && length > 0 ? Repeat(distance, length) : Clamp(distance, 0, length);
    const int sample = SampleBefore(distance);
    return Lerp(pointsOnSpline[sample], SampleAfter(sample), distance / spacing - static_cast<float>(sample));
}

Vector3 Spline::GetForwardAtDistance(float distance) const {
    const int sample = SampleBefore(distance);
    return Normalized(SampleAfter(sample) - pointsOnSpline[sample]);
}

int Spline::SampleBefore(float distance) const {
    // Stopping one sample early leaves a following sample to blend towards, so the full length
    // gives the last pair with a share of 1. A lone sample is paired with itself.
    const int lastButOne = std::max(static_cast<int>(pointsOnSpline.size()) - 2, 0);
    return FloorToInt(Clamp(distance / spacing, 0, static_cast<float>(lastButOne)));
}

const Vector3& Spline::SampleAfter(int sample) const {
    return pointsOnSpline[std::min<std::size_t>(sample + 1, pointsOnSpline.size() - 1)];
}

} // namespace Halvesk
