#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

enum class TrackedDevice { Head, LeftHand, RightHand };

/// While enabled, gives its object the device's pose as its local pose, at the start of every frame. The parent is
/// the play area, scaled by UnitsPerMetre.
class TrackedPoseDriver : public Component {
public:
    TrackedDevice device;

    explicit TrackedPoseDriver(TrackedDevice device) : device(device) {}

    /// The play area that the player's hands are tracked in now; empty while no rig is enabled.
    static Ref<SceneObject> PlayArea();
    static void FollowAll();

private:
    void Enabled() override;
    void Disabled() override;
    void Follow();
};

} // namespace Halvesk
