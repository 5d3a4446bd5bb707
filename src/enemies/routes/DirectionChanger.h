#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class RoutePoint;

/// The switch of a route point: once thrown, whoever passes the point walks on to a successor of `alternateRoute`.
/// Every client plans that detour by itself, so it must have no forks.
class DirectionChanger : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<RoutePoint> alternateRoute;
    bool shouldChangeDirection = false;

    void ChangeDirection() { shouldChangeDirection = true; }

private:
    void Exchange(Stream& stream) override { stream.Value(shouldChangeDirection); }
};

/// A trigger that throws the switch of every direction changer that enters it.
class DirectionChangeController : public Component {
public:
    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
