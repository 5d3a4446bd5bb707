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
    /// For controllers that the runtime gives only a trigger and a menu button, whatever the headset.
    Ref<SceneObject> simpleControllerControlsWindow;

private:
    void Start() override;
    void Enabled() override;
    void ShowWindowOfConnectedDevice();

    Ref<SceneObject> WindowOfConnectedDevice() const;
};

} // namespace Halvesk
