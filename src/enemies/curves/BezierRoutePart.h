#pragma once

#include "platform/math/Color.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class BezierCubicCurve;

/// One sample of a curve.
struct BezierPoint {
    float distanceFromCurveStart = 0;
    Vector3 position{};
    /// Towards the next sample; not normalised.
    Vector3 direction{};
};

/// A stretch of road made of one cubic curve, sampled once into points that can be looked up by distance. A part
/// that a follower may be sent along has a view, whose id names it to the other clients.
class BezierRoutePart : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<BezierCubicCurve> curve;
    std::vector<Ref<BezierRoutePart>> nextRouteParts;
    /// Whether it may be chosen as the part that follows another.
    bool isActive = true;
    Color activeRouteColor = Color::Hex(0x3CC83C);
    Color nonActiveRouteColor = Color::Hex(0xC83C3C);
    /// At least 2.
    int numberOfPoints = 100;

    const std::vector<BezierPoint>& PointsInCurveArray() const { return pointsInCurveArray; }
    /// The same samples, with distances measured over the ground.
    const std::vector<BezierPoint>& PointsInCurveArray2D() const { return pointsInCurveArray2D; }
    float RouteLength() const { return routeLength; }
    float RouteLength2D() const { return routeLength2D; }
    std::vector<Ref<BezierRoutePart>> NextRoutePartsActive() const;

    /// Samples the curve again.
    void SetPointsInArray();
    /// The place at that distance from the start. The hint is where the search begins, and is moved on.
    BezierPoint GetPoint(float distanceFromCurveStart, int& indexToStartSearching) const;
    BezierPoint GetPoint2D(float distanceFromCurveStart, int& indexToStartSearching) const;
    Vector3 GetPoint(float t) const;
    Vector3 GetDirection(float t) const;
    /// Over the curve itself, heights included.
    float GetTFromDistance(float startingT, float distanceToPast, bool isConsideringY) const;

private:
    void Awake() override {
        if (curve) {
            SetPointsInArray();
        }
    }

    std::vector<BezierPoint> pointsInCurveArray;
    std::vector<BezierPoint> pointsInCurveArray2D;
    float routeLength = 0;
    float routeLength2D = 0;
};

} // namespace Halvesk
