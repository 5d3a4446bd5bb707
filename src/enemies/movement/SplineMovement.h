#pragma once

#include "enemies/movement/IMovementProcessor.h"
#include "foundation/match/ISynchronizable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// Keeps the mover exactly on the spline.
class SplineSimpleMovementProcessor : public Component, public IMovementProcessor {
public:
    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
};

/// Steers the mover like a vehicle, after a point that runs ahead of it on the spline.
class SplineFollowerMovementProcessor : public NetworkedComponent, public IMovementProcessor, public ISynchronizable {
public:
    // Set by the template.
    float distanceToFollowedPoint = 15;
    float rotationAcceleration = 1; ///< By how many degrees a frame the turning may change in a second.

    Quaternion CalculateRotation(SceneObject& mover, const TurningStep& step) override;
    Vector3 CalculatePosition(SceneObject& mover, const MovementStep& step) override;
    void Synchronize(Ref<NetworkPlayer> player) override;

    static void DeclareCalls(RemoteCalls<SplineFollowerMovementProcessor>& calls);

private:
    void Enabled() override;
    void Disabled() override;

    void RPCSynchronize(Sender sender, Vector3 followedPoint, float rotationSpeed);

    Vector3 followedPointPosition{};
    float currentRotationSpeed = 0; ///< Degrees a frame.
    bool alreadyStarted = false;
};

} // namespace Halvesk
