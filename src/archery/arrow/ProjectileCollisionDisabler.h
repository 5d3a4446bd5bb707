#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// On a projectile's collider: makes the contact relays of its owner's other objects overlook it.
class ProjectileCollisionDisabler : public NetworkedComponent {
public:
    bool ShouldDisableCollision() const { return IsMine(); }
};

} // namespace Halvesk
