#pragma once

#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

/// Marks an enemy's collider as a head.
class HeadshotController : public Component {};

/// Marks a player's head collider.
class HeadCollider : public NetworkedComponent {};

/// Marks the place on an enemy where a fire arrow's flame sits.
class FireArrowAttachPoint : public Component {};

/// On an enemy's collider: the bones onto which an arrow that strikes it is pulled.
class ArrowAttachmentPoint : public Component {
public:
    std::vector<Ref<SceneObject>> attachmentPoints;

    /// The first of the nearest; none if there are no points.
    Ref<SceneObject> CalculateClosestAttachmentPoint(const Vector3& arrowPos) const;
};

/// Beside an enemy's view: the point that homing arrows steer for.
class HomingTarget : public NetworkedComponent {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> mobileTarget;

    Ref<SceneObject> Target() const;
};

} // namespace Halvesk
