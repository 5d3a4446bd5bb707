#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class TeleportPlatformHolder;

/// Opens the local player's eyes once there is something to see.
class CameraEnabler : public NetworkedComponent {
public:
    bool isDeathMatch = false;
    Ref<TeleportPlatformHolder> teleportPlatformHolder;

private:
    void Enabled() override;

    void EnableCamera();
    Routine EnableCameraOnPlatform();
};

} // namespace Halvesk
