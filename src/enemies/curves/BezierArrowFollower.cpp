/*
 * Adds up the distance travelled on the current part, crosses to a randomly picked active part at
 * its end, and places the arrow from the part's point there.
 */
#include "enemies/curves/BezierArrowFollower.h"

#include "enemies/curves/BezierRoutePart.h"

namespace Halvesk {

void BezierArrowFollower::UpdatePositonByDistance(float distance) {
    if (!actualRoutePart) {
        return;
    }
    distanceFromCurveStart += distance;
    if (distanceFromCurveStart > actualRoutePart->RouteLength()) {
        // The excess carries over: 12 on a part of length 10 becomes 2 on the next. The search
        // index belongs to the old part, so it starts again from 0.
        distanceFromCurveStart -= actualRoutePart->RouteLength();
        indexToStartSearching = 0;
        const std::vector<Ref<BezierRoutePart>> next = actualRoutePart->NextRoutePartsActive();
        if (next.empty()) {
            OnRouteFinished();
            // Nothing is placed after the event, so a listener's Restart stands.
            return;
        }
        actualRoutePart = junctions.Pick(next);
    }
    SetPositionAndRotation(distanceFromCurveStart);
}

void BezierArrowFollower::SetPositionAndRotation(float distance) {
    if (!actualRoutePart || !arrowTransform) {
        return;
    }
    const BezierPoint point = actualRoutePart->GetPoint(distance, indexToStartSearching);
    arrowTransform->SetPosition(point.position);
    if (Length(point.direction) > 0) {
        arrowTransform->SetRotation(LookRotation(point.direction));
    }
}

void BezierArrowFollower::Restart(const Ref<BezierRoutePart>& firstPart) {
    actualRoutePart = firstPart;
    distanceFromCurveStart = 0;
    indexToStartSearching = 0;
    MoveToStartingPosition();
}

} // namespace Halvesk
