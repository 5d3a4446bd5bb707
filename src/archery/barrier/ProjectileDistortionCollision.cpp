/*
 * Makes a ripple where an arrow crosses a barrier, at most one inward and one outward per flight.
 * The outer trigger answers only entries and the inner one only exits. The flags that limit this
 * live on the arrow, so all barriers share them until its reset.
 */
#include "archery/barrier/ProjectileDistortionCollision.h"

#include "archery/arrow/ArrowFlyController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <utility>

namespace Halvesk {
namespace {

constexpr float rippleLifetime = 5;

Ref<LastFramePositionContainer> FlightOf(const Collider& collider) {
    // Null for anything that is not an arrow, and for an arrow without the container.
    return collider.Get<ArrowFlyController>() ? collider.Get<LastFramePositionContainer>() : nullptr;
}

} // namespace

void LastFramePositionContainer::ResetElement() {
    hasCreatedOnEnterEffect = false;
    hasCreaterOnExitEffect = false;
}

void ProjectileDistortionCollision::TriggerEntered(Collider& other) {
    if (const auto flight = FlightOf(other); flight && !isInnerCollider) {
        TryToCreateOnEnterEffect(other, *flight);
    }
}

void ProjectileDistortionCollision::TriggerExited(Collider& other) {
    if (const auto flight = FlightOf(other); flight && isInnerCollider) {
        TryToCreateOnExitEffect(other, *flight);
    }
}

void ProjectileDistortionCollision::TryToCreateOnEnterEffect(const Collider& arrow,
                                                             LastFramePositionContainer& flight) {
    if (flight.hasCreatedOnEnterEffect) {
        return;
    }
    const Vector3 direction = Normalized(arrow.Object().Position() - flight.lastPosition);
    // Cast from last frame's position, since the arrow may by now be inside the trigger. The first
    // outer collider on the ray must be this one; otherwise the flag stays clear and another
    // barrier may still make the ripple.
    const auto hit = Physics::Raycast(flight.lastPosition, direction, Infinity, OuterColliderLayerMask);
    if (hit && &hit->collider->Object() == &Object()) {
        CreateDistortionEffect(arrow);
        flight.hasCreatedOnEnterEffect = true;
    }
}

void ProjectileDistortionCollision::TryToCreateOnExitEffect(const Collider& arrow, LastFramePositionContainer& flight) {
    // Tests and sets the flag in one step; unlike the entry, an exit needs no ray.
    if (!std::exchange(flight.hasCreaterOnExitEffect, true)) {
        CreateDistortionEffect(arrow);
    }
}

void ProjectileDistortionCollision::CreateDistortionEffect(const Collider& arrow) {
    // Placed at the point of the arrow's bounds nearest to the barrier's position, then made a
    // sibling of the barrier.
    SceneObject& ripple = distortionEffect.Instantiate(arrow.WorldBounds().ClosestPoint(Object().Position()));
    ripple.SetParent(Object().Parent());
    ripple.Destroy(rippleLifetime);
}

} // namespace Halvesk
