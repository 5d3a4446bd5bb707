#pragma once

#include "enemies/axes/IThrower.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class Collider;
class FireballWooshVolumeDown;
class MasterClientTriggerDetector;

/// Flies a thrown projectile straight on at one speed on every client until the master says it has struck. One that
/// strikes nothing is removed by the master at the end of its life.
class SimpleThrowingController : public NetworkedComponent, public IThrower, public IResetable {
public:
    // Set by the template.
    Ref<MasterClientTriggerDetector> triggerDetector;
    std::vector<Ref<Collider>> colliders;
    float throwSpeed = 20; ///< Units a second.
    float lifetime = 8;    ///< Seconds from the throw.
    /// Optional: its whoosh dies away from the throw on.
    Ref<FireballWooshVolumeDown> whoosh;

    bool HasHit() const { return hasHit; }

    void SetThrowDirection(const Vector3& direction) override;
    void ResetElement() override;

private:
    void Enabled() override;
    void Update() override;

    void StopFlying();

    Vector3 throwDirection{};
    float age = 0;
    bool hasHit = false;
};

} // namespace Halvesk
