/*
 * Runs one piece of ice through its short life, counted from the moment it is enabled. Awake
 * remembers the pose and scale that the piece was built with, and Enabled puts them back, so a
 * piece can be used again. Update waits out the delay, stops the physics once, and then shrinks
 * the piece a little further each frame.
 */
#include "enemies/freezing/IceFragmentController.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void IceFragmentController::Awake() {
    meshRenderer = Get<MeshRenderer>();
    body = Get<RigidBody>();
    colliders = Object().GetAllInChildren<Collider>();
    initialPose = {Object().LocalPosition(), Object().LocalRotation()};
    initialScale = Object().LocalScale();
}

void IceFragmentController::Enabled() {
    timeFromStart = 0;
    Object().SetLocalPose(initialPose);
    Object().SetLocalScale(initialScale);
    SetTumbling(true);
}

void IceFragmentController::Update() {
    timeFromStart += Time::Delta();
    if (timeFromStart <= delayFromStartingToVanishInSeconds) {
        return;
    }
    // The flag lets the physics be stopped once rather than in every frame of the melting.
    if (isTumbling) {
        SetTumbling(false);
    }

    // Scaling works about the object's origin, which need not be the middle of the mesh. The
    // centre is taken before and after, and the difference moved back, so the piece shrinks on the
    // spot.
    const Vector3 center = meshRenderer->WorldBounds().Center();
    // With a delay of 3 and a vanishing time of 1.5, a piece is at half size after 3.75 seconds.
    const float melted = (timeFromStart - delayFromStartingToVanishInSeconds) / timeOfVanishing;
    Object().SetLocalScale(Lerp(initialScale, Vector3{}, melted));
    Object().Move(center - meshRenderer->WorldBounds().Center());
}

void IceFragmentController::SetTumbling(bool tumbling) {
    isTumbling = tumbling;
    // Cleared in both directions, so that a piece used again does not start with the speed of its
    // last flight.
    body->velocity = {};
    body->angularVelocity = {};
    body->useGravity = tumbling;
    body->SetKinematic(!tumbling);
    for (const Ref<Collider>& collider : colliders) {
        collider->SetEnabled(tumbling);
    }
}

} // namespace Halvesk
