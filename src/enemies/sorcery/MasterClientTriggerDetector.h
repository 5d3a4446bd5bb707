#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Collider;

/// On a projectile: the master alone decides what it has struck, and tells everyone where it was then.
class MasterClientTriggerDetector : public NetworkedComponent {
public:
    /// Every client, once a flight, with the projectile at the master's point of contact.
    Event<> ValidTriggerEntered;

    /// Set by the template: the bits of the `TagType` values that it passes through.
    int ignoreTags = 0;

    /// A tag that names no `TagType` is never passed through.
    bool IsIgnored(const SceneObject& touched) const;

    void TriggerEntered(Collider& other) override;

    static void DeclareCalls(RemoteCalls<MasterClientTriggerDetector>& calls);

private:
    void Enabled() override { hasTriggered = false; }

    void RpcOnTriggerDetect(Vector3 position);

    bool hasTriggered = false;
};

} // namespace Halvesk
