/*
 * Moves a body along a chain of route parts by distance over the ground. The owner chooses the
 * chain with SelectRoute and then calls UpdatePositonByDistance; Exchange carries the part ids,
 * the index and the distances to the readers, who look the parts up and place their own body from
 * them. The part index, the distance on that part and the search index belong together, so a
 * change of part resets the search index.
 */
#include "enemies/curves/BezierFollower.h"

#include "enemies/curves/BezierRoutePart.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/network/Stream.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {

Ref<BezierRoutePart> BezierFollower::ActualRoutePart() const {
    if (actualRoutePartIndex < 0 || actualRoutePartIndex >= static_cast<int>(selectedRoute.size())) {
        return nullptr;
    }
    return selectedRoute[actualRoutePartIndex];
}

Ref<BezierRoutePart> BezierFollower::NextRoutePart() const {
    // The check for a negative index is needed because IsNextRoute is true for -1 on a chosen
    // chain, and the first part would pass for the next one.
    if (actualRoutePartIndex < 0 || !IsNextRoute()) {
        return nullptr;
    }
    return selectedRoute[actualRoutePartIndex + 1];
}

void BezierFollower::SelectRoute(std::vector<Ref<BezierRoutePart>> route) {
    selectedRoute = std::move(route);
    selectedRoutePartsPhotonViewIds.clear();
    for (const Ref<BezierRoutePart>& part : selectedRoute) {
        // A part without a view still gets an entry, so that the ids stay in line with the parts.
        selectedRoutePartsPhotonViewIds.push_back(part && part->View() ? part->ViewId() : 0);
    }
    actualRoutePartIndex = 0;
    distanceFromActualCurveStart = 0;
    distanceFromStart = 0;
    indexToStartSearching = 0;
    MoveToStartingPosition();
}

void BezierFollower::UpdatePositonByDistance(float distance) {
    const Ref<BezierRoutePart> part = ActualRoutePart();
    if (!part) {
        return;
    }
    distanceFromActualCurveStart += distance;
    distanceFromStart += distance;
    // What overshoots is kept: at 9.5 on a part of length 10, a move of 1 lands 0.5 into the next.
    // Past the last part the event is raised and the body is not placed again.
    if (distanceFromActualCurveStart > part->RouteLength2D()) {
        distanceFromActualCurveStart -= part->RouteLength2D();
        indexToStartSearching = 0;
        if (!IsNextRoute()) {
            OnRouteFinished();
            return;
        }
        ++actualRoutePartIndex;
    }
    SetPositionAndRotation(distanceFromActualCurveStart);
}

void BezierFollower::SetPositionAndRotation(float distance) {
    const Ref<BezierRoutePart> part = ActualRoutePart();
    if (!part || !cartRigidbody || part->PointsInCurveArray2D().empty()) {
        return;
    }
    BezierPoint point = part->GetPoint2D(distance, indexToStartSearching);
    const int last = static_cast<int>(part->PointsInCurveArray2D().size()) - 1;
    if (const Ref<BezierRoutePart> next = NextRoutePart();
        indexToStartSearching >= last && next && !next->PointsInCurveArray2D().empty()) {
        // At the junction the body already turns towards the next part, rather than along the last sample's
        // direction, which points past the end of this one.
        BezierPoint blended = point;
        const BezierPoint& from = part->PointsInCurveArray2D()[last - 1];
        const BezierPoint& to = part->PointsInCurveArray2D()[last];
        const float span = to.distanceFromCurveStart - from.distanceFromCurveStart;
        // With the last two samples at 9 and 10, a distance of 9.5 gives 0.5, halfway between this
        // part's direction and the next one's first. Samples at the same distance give 0 rather
        // than a division by zero.
        const float share = span > 0 ? std::clamp((distance - from.distanceFromCurveStart) / span, 0.0f, 1.0f) : 0.0f;
        blended.direction = Lerp(from.direction, next->PointsInCurveArray2D().front().direction, share);
        point = blended;
    }
    SceneObject& body = cartRigidbody->Object();
    const Vector3 place = body.Position();
    body.SetPosition({point.position.x, place.y, point.position.z});
    const Vector3 flat{point.direction.x, 0, point.direction.z};
    if (Length(flat) > 0) {
        const Vector3 euler = EulerAngles(body.Rotation());
        // The x part goes first, so that a direction along z gives 0 degrees and one along x gives
        // 90. Pitch and roll are put back as they were.
        body.SetRotation(Euler(euler.x, Degrees(std::atan2(flat.x, flat.z)), euler.z));
    }
}

// The order matters: the ids come first because the index is checked against the chain they
// resolve to. A reader that already has a chain ignores later ids.
void BezierFollower::Exchange(Stream& stream) {
    stream.Value(selectedRoutePartsPhotonViewIds, [this](std::vector<int> ids) {
        if (selectedRoute.empty()) {
            ResolveSelectedRoute(std::move(ids));
        }
    });
    stream.Value(actualRoutePartIndex, [this](int index) {
        // A number that names no part of the chain leaves the body where it is.
        if (index >= 0 && index < static_cast<int>(selectedRoute.size()) && index != actualRoutePartIndex) {
            actualRoutePartIndex = index;
            // The old search position was counted in another part's samples.
            indexToStartSearching = 0;
        }
    });
    stream.Value(distanceFromActualCurveStart);
    stream.Value(distanceFromStart);
    // Only after all the values are in, so that the body is placed from one consistent set.
    if (stream.IsReading()) {
        MoveToStartingPosition();
    }
}

// All or nothing: the chain is gathered in a local list, and the first id that finds no part gives
// up without storing anything. `selectedRoute` then stays empty, which makes Exchange try again
// with the next ids it receives.
void BezierFollower::ResolveSelectedRoute(std::vector<int> ids) {
    std::vector<Ref<BezierRoutePart>> route;
    for (const int id : ids) {
        const Ref<NetworkView> view = Network::FindView(id);
        const Ref<BezierRoutePart> part = view ? view->Object().Get<BezierRoutePart>() : nullptr;
        if (!part) {
            return;
        }
        route.push_back(part);
    }
    selectedRoutePartsPhotonViewIds = std::move(ids);
    selectedRoute = std::move(route);
}

} // namespace Halvesk
