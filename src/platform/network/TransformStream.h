#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// Streams its object's position and rotation. The other clients glide from each received pose to the next.
class TransformStream : public NetworkedComponent {
public:
    // Set by the template.
    /// Relative to the parent, as for a head or a hand in its rig; otherwise in the world.
    bool isLocal = true;
    /// A step longer than this, in the units of that space, is a jump and is not smoothed.
    float jumpDistance = 4;

private:
    void Disabled() override { hasTarget = false; }
    void Update() override;
    void Exchange(Stream& stream) override;

    Pose CurrentPose() const;
    void Place(const Pose& pose);
    void GlideTo(const Pose& pose);

    Pose origin;
    Pose target;
    /// From the origin to the target, 0..1.
    float progress = 1;
    bool hasTarget = false;
};

} // namespace Halvesk
