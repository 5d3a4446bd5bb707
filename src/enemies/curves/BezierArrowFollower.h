#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class BezierRoutePart;

/// Carries something along route parts by distance, and at each junction takes one of the parts that are switched
/// on, chosen at random.
class BezierArrowFollower : public Component {
public:
    // Set by the scene.
    Ref<BezierRoutePart> actualRoutePart;
    Ref<SceneObject> arrowTransform;

    float distanceFromCurveStart = 0;
    int indexToStartSearching = 0;
    /// Past the end of a part that has no part switched on to follow it.
    Event<> OnRouteFinished;

    /// Moves on by that far, onto a next part if need be.
    void UpdatePositonByDistance(float distance);
    /// Places the carried object at that distance along the current part.
    void SetPositionAndRotation(float distance);
    /// Places it at the current distance without moving on.
    void MoveToStartingPosition() { SetPositionAndRotation(distanceFromCurveStart); }
    /// Starts again at the beginning of that part.
    void Restart(const Ref<BezierRoutePart>& firstPart);

private:
    /// The junctions of the arrows are a show, so they draw on a stream of their own and never change a match.
    RandomSource junctions{0x41A7};
};

} // namespace Halvesk
