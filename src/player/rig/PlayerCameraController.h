#pragma once

#include "platform/scene/SceneService.h"

namespace Halvesk {

class Camera;
class VoiceChatIndicatorsController;

/// The scene's eye. It is no part of the player object: it moves onto the local player's head before every frame.
class PlayerCameraController : public Component, public SceneService<PlayerCameraController> {
public:
    // Set by the scene.
    Ref<SceneObject> cameraRig;
    Ref<Camera> cameraEye;
    Ref<SceneObject> deathEffect;
    Ref<Halvesk::VoiceChatIndicatorsController> voiceChatIndicatorsController;

    Ref<Camera> CameraEye() const { return cameraEye; }
    /// What a dead local player sees on the mobile tier.
    Ref<SceneObject> DeathEffect() const { return deathEffect; }
    Ref<Halvesk::VoiceChatIndicatorsController> VoiceChatIndicatorsController() const {
        return voiceChatIndicatorsController;
    }

private:
    void BeforeRender() override;
};

} // namespace Halvesk
