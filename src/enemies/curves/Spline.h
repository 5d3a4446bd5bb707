#pragma once

#include "platform/math/Vector.h"

#include <array>
#include <vector>

namespace Halvesk {

/// A road of cubic curves, resampled at even distances so that looking up a place on it takes constant time. Its
/// points run anchor, control, control, anchor and so on. Call UpdateEvenlySpacedPoints after changing them.
class Spline {
public:
    static constexpr int PointsCountInSegment = 4;
    static constexpr int PointsCountInAnchor = 3;

    /// The last segment leads back to the first anchor.
    bool isLooped = false;

    /// One short segment around `center`. `resolution` is a factor on how finely the curves are measured.
    Spline(const Vector3& center, float resolution, float spacing);

    int PointsCount() const { return static_cast<int>(points.size()); }
    int SegmentsCount() const { return PointsCount() / PointsCountInAnchor; }
    const Vector3& operator[](int index) const { return points[index]; }
    std::array<Vector3, PointsCountInSegment> GetPointsInSegment(int segmentIndex) const;
    static bool IsControlPointIndex(int index) { return index % PointsCountInAnchor != 0; }
    int LoopIndex(int index) const { return (index + PointsCount()) % PointsCount(); }

    /// Continues smoothly to a new last anchor.
    void AddSegment(const Vector3& anchorPosition);
    /// With adjustment, an anchor takes its control points along and a control point keeps its anchor smooth.
    void MovePoint(int index, const Vector3& position, bool isAdjustingOtherPoints);
    void UpdateEvenlySpacedPoints();

    /// They end at the last whole spacing, which is generally short of the last anchor.
    const std::vector<Vector3>& PointsOnSpline() const { return pointsOnSpline; }
    float Length() const { return length; }
    Vector3 GetPointAtDistance(float distance) const;
    Vector3 GetForwardAtDistance(float distance) const;

private:
    bool HasPoint(int index) const { return isLooped || (index >= 0 && index < PointsCount()); }
    /// The last sample but one at most.
    int SampleBefore(float distance) const;
    const Vector3& SampleAfter(int sample) const;

    std::vector<Vector3> points;
    std::vector<Vector3> pointsOnSpline;
    float length = 0;
    float spacing;
    float resolution;
};

} // namespace Halvesk
