#pragma once

#include "foundation/game/TargetPlatform.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// Switches objects on or off under one headset runtime, and leaves them alone under the others.
class PlatfromDependentActivator : public Component {
public:
    std::vector<Ref<SceneObject>> itemsToChangeActivity;
    VRSDK platformToChangeActivityOn = VRSDK::OpenVR;
    bool activityValueToSet = false;

private:
    void Awake() override;
};

} // namespace Halvesk
