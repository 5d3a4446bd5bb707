#pragma once

#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class BezierRoutePart;
class RigidBody;

/// Carries a body along a chosen chain of route parts, over the ground: the body keeps its own height, pitch and roll,
/// and turns to face along the road. Its owner moves it on, and streams how far it has come to everyone else.
class BezierFollower : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<RigidBody> cartRigidbody;

    int actualRoutePartIndex = 0;
    float distanceFromActualCurveStart = 0;
    float distanceFromStart = 0;
    int indexToStartSearching = 0;
    /// The view ids of the chosen parts, in order: what names the chain to the other clients.
    std::vector<int> selectedRoutePartsPhotonViewIds;
    std::vector<Ref<BezierRoutePart>> selectedRoute;
    /// Past the end of the last part of the chain.
    Event<> OnRouteFinished;

    /// None before a chain is chosen, or while a received index names no part of it.
    Ref<BezierRoutePart> ActualRoutePart() const;
    Ref<BezierRoutePart> NextRoutePart() const;
    bool IsNextRoute() const { return actualRoutePartIndex < static_cast<int>(selectedRoute.size()) - 1; }
    float DistanceFromStart() const { return distanceFromStart; }

    /// On the owner: sends the body along these parts from their start. Each needs a view.
    void SelectRoute(std::vector<Ref<BezierRoutePart>> route);
    /// Moves on by that far over the ground, onto the next part if need be.
    void UpdatePositonByDistance(float distance);
    /// Places the body at that distance along the current part.
    void SetPositionAndRotation(float distance);
    /// Places it at the current distance without moving on.
    void MoveToStartingPosition() { SetPositionAndRotation(distanceFromActualCurveStart); }

private:
    void Exchange(Stream& stream) override;
    /// Takes the parts that the ids name, once, unless one of them names no part.
    void ResolveSelectedRoute(std::vector<int> ids);
};

} // namespace Halvesk
