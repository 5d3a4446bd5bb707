#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Collider;

/// A place in a harbour's waters that a leaving boat holds until it has sailed past it, so that a second boat at the
/// same quay waits its turn.
class BoatsCollisionPoint : public Component {
public:
    /// Raised whenever any point of the scene is given free again; every docked boat then tries to leave.
    static inline Event<> OnPointReleased;

    bool IsFree() const { return isFree; }
    /// Freeing a held point raises `OnPointReleased`; anything else only stores the value.
    void SetIsFree(bool free);

private:
    bool isFree = true;
};

/// A trigger volume in a harbour's waters: a boat's collider leaving it frees the collision point carried by that
/// collider's object or one of its parents.
class BoatsCollisionPointTrigger : public Component {
public:
    void TriggerExited(Collider& other) override;
};

} // namespace Halvesk
