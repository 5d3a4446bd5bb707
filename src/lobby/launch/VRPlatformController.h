#pragma once

#include "foundation/game/GameInfoCore.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Switches a scene's player rig on once the scene has started.
class VRPlatformController : public Component {
public:
    Ref<SceneObject> playerRig;
    /// Only for OpenVR. May be absent.
    Ref<SceneObject> steamManager;

private:
    void Start() override {
        playerRig->SetActive(true);
        if (steamManager && GameInfoCore::VRPlatform() == VRSDK::OpenVR) {
            steamManager->SetActive(true);
        }
    }
};

} // namespace Halvesk
