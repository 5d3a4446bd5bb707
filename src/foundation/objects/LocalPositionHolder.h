#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Pins its object to its parent's position and rotation.
class LocalPositionHolder : public Component {
    void Update() override { Object().SetPose(Object().Parent()->WorldPose()); }
};

} // namespace Halvesk
