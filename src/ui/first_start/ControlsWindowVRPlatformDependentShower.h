#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Shows the picture of the controllers that the player holds. Several kinds may share one picture.
class ControlsWindowVRPlatformDependentShower : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> SteamVRHTCViveControlsWindow;
    Ref<SceneObject> SteamVROculusRiftControlsWindow;
    Ref<SceneObject> SteamVRWMRControlsWindow;
    Ref<SceneObject> OculusVROculusRiftControlsWindow;
    Ref<SceneObject> OculusVROculusQuestControlsWindow;
    Ref<SceneObject> picoNeo3ControlsWindow;

private:
    void Start() override;

    Ref<SceneObject> WindowOfConnectedDevice() const;
};

} // namespace Halvesk
