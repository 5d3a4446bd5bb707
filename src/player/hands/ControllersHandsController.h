#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class SteamVR_LaserPointer;

/// The hands that work menus: two controllers, and on the owner the dominant hand's pointer.
class ControllersHandsController : public NetworkedComponent {
public:
    Ref<SceneObject> rightController, leftController;
    Ref<SteamVR_LaserPointer> laserToActivate, laserToDeactivate;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);

private:
    bool isActive = false;
};

} // namespace Halvesk
