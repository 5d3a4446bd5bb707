#pragma once

#include "foundation/layers/TagType.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/physics/Collision.h"

#include <optional>
#include <vector>

namespace Halvesk {

class ArrowAudioController;
class ArrowTeleportController;
class CollisionEvents;
class PhotonPrefabPoolElement;
class TrailRendererEnabler;

/// The flight of an arrow or bolt, along its right axis. Every client simulates its own copy from the same start;
/// the first contact stops it and sticks it where it struck.
class ArrowFlyController : public NetworkedComponent, public IResetable {
public:
    /// Also raised at every reset.
    Event<> OnStopFlying;
    Event<> OnArrowFired;

    // Set by the template.
    Vector3 farFarAway{0, -10000, 0};
    Ref<RigidBody> arrowRigidbody;
    Ref<Collider> boxCollider;
    Ref<CollisionEvents> collisionEvents;
    Ref<PhotonPrefabPoolElement> poolElement;
    Ref<ArrowTeleportController> arrowTeleportController;
    Ref<TrailRendererEnabler> trailRendererEnabler;
    Ref<ArrowAudioController> audioController;
    Ref<SceneObject> endOFBolthead;
    bool shouldTeleport = true;
    bool haveTrailRenderer = true;
    std::vector<TagType> tagsToStopArrow; ///< Of triggers.

    bool IsFlying = false;
    std::optional<Collision> LastCollision;

    /// Call it on every client.
    void ShootArrow(const Vector3& velocity);

    /// Launched, and not yet back in the pool.
    bool IsFired() const { return isFired; }
    void SetIsFired(bool fired);
    Vector3 FlyDirection() const;
    Ref<SceneObject> DefaultParent() const { return Object().Parent(); }

    /// Stops with the tip at the contact.
    void StopArrow(const Collision& collision);
    /// Stops one physics step back, for a trigger.
    void StopArrow();
    void DisableArrowMovement();
    void RevertToInitialPositionAndRotation() { Object().SetPose(initialPose); }
    void ResetElement() override;

private:
    void Awake() override;
    void Enabled() override;
    void Update() override;

    void StopOnContact(const Collision& collision);
    void StopInTrigger(Collider& trigger);

    bool isFired = false;
    Pose initialPose;
};

} // namespace Halvesk
