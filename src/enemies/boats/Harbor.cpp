/*
 * Tells whether the way out of a quay is clear, remembers where its landing points belong, and
 * frees collision points as colliders leave the trigger.
 */
#include "enemies/boats/Harbor.h"

#include "enemies/boats/BoatsCollisionPoint.h"
#include "enemies/routes/RoutePoint.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace Halvesk {

bool Harbor::AllCollisionPointsAreFree() const {
    return std::ranges::all_of(boatsCollisionPoints,
                               [](const Ref<BoatsCollisionPoint>& point) { return !point || point->IsFree(); });
}

// Read once, at the first call, so that call has to come before a boat takes a point. A missing
// point leaves a null entry, which keeps the indices in step with `boatRoutePoints`.
const std::vector<Ref<SceneObject>>& Harbor::AuthoredParents() {
    if (!areParentsKnown) {
        areParentsKnown = true;
        for (const Ref<RoutePoint>& point : boatRoutePoints) {
            authoredParents.push_back(point ? point->Object().Parent() : nullptr);
        }
    }
    return authoredParents;
}

void BoatsCollisionPoint::SetIsFree(bool free) {
    const bool released = free && !isFree;
    // Stored before the event, so that listeners asking IsFree see the new state.
    isFree = free;
    if (released) {
        OnPointReleased();
    }
}

void BoatsCollisionPointTrigger::TriggerExited(Collider& other) {
    if (const Ref<BoatsCollisionPoint> point = other.Object().GetInParents<BoatsCollisionPoint>()) {
        point->SetIsFree(true);
    }
}

} // namespace Halvesk
