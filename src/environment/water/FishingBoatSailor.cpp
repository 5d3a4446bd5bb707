#include "environment/water/FishingBoatSailor.h"

#include "enemies/curves/BezierFollower.h"

namespace Halvesk {

void FishingBoatSailor::Start() {
    if (!follower) {
        return;
    }
    follower->OnRouteFinished.Add(this, &FishingBoatSailor::SailRoundAgain);
    if (follower->IsMine()) {
        follower->SelectRoute(round);
    }
}

void FishingBoatSailor::FixedUpdate() {
    // Until the master's chain has come, a guest's boat waits where the scene put it.
    if (follower && follower->ActualRoutePart()) {
        follower->UpdatePositonByDistance(speed * Time::Delta());
    }
}

void FishingBoatSailor::SailRoundAgain() {
    follower->actualRoutePartIndex = 0;
    follower->distanceFromActualCurveStart = 0;
    follower->distanceFromStart = 0;
    follower->indexToStartSearching = 0;
    follower->MoveToStartingPosition();
}

} // namespace Halvesk
