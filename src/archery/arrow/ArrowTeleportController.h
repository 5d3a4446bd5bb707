#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class CollisionEvents;

/// Takes the archer to the first free platform that the arrow passes before it touches anything.
class ArrowTeleportController : public Component, public IResetable {
public:
    Ref<CollisionEvents> arrowCollisionEvents;

    /// Only ever set on the owner's copy.
    bool IsTeleporting = false;

    void ResetElement() override { IsTeleporting = false; }

private:
    void Enabled() override;
    void TriggerStayed(Collider& other) override;
};

} // namespace Halvesk
