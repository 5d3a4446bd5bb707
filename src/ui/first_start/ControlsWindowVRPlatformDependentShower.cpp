/*
 * Keeps the picture of the connected controllers active and the others inactive. The choice is
 * made at start and again whenever the controller profile changes while the component is enabled,
 * so a controller recognised late still gets its picture.
 */
#include "ui/first_start/ControlsWindowVRPlatformDependentShower.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "player/devices/VRDeviceDetector.h"

namespace Halvesk {

void ControlsWindowVRPlatformDependentShower::Start() {
    if (!picoNeo3ControlsWindow) {
        Log::Error("Missing picoNeo3ControlsWindow ");
    }
    ShowWindowOfConnectedDevice();
}

void ControlsWindowVRPlatformDependentShower::Enabled() {
    WhileEnabled(Input::OnControllerProfileChanged,
                 &ControlsWindowVRPlatformDependentShower::ShowWindowOfConnectedDevice);
}

void ControlsWindowVRPlatformDependentShower::ShowWindowOfConnectedDevice() {
    // All pictures go off before one goes on. As several fields may refer to the same object,
    // switching each on or off in a single pass could let a later field hide the picture just
    // chosen.
    for (const Ref<SceneObject>& window :
         {SteamVRHTCViveControlsWindow, SteamVROculusRiftControlsWindow, SteamVRWMRControlsWindow,
          OculusVROculusRiftControlsWindow, OculusVROculusQuestControlsWindow, picoNeo3ControlsWindow,
          simpleControllerControlsWindow}) {
        if (window) {
            window->SetActive(false);
        }
    }
    if (const Ref<SceneObject> window = WindowOfConnectedDevice()) {
        window->SetActive(true);
    }
}

Ref<SceneObject> ControlsWindowVRPlatformDependentShower::WindowOfConnectedDevice() const {
    // Comes before the platform and headset tests because it overrides both. If no simple picture
    // is set, the choice falls through to them.
    if (VRDeviceDetector::HasOnlyTriggerAndMenu() && simpleControllerControlsWindow) {
        return simpleControllerControlsWindow;
    }
    if (GameInfoCore::VRPlatform() == VRSDK::Oculus) {
        return OculusVROculusRiftControlsWindow;
    }
    switch (VRDeviceDetector::ConnectedVRDeviceType()) {
    case VRDeviceType::OculusRift:
    case VRDeviceType::OculusRiftS: return SteamVROculusRiftControlsWindow;
    case VRDeviceType::WindowsMixedReality: return SteamVRWMRControlsWindow;
    case VRDeviceType::OculusQuest: return OculusVROculusQuestControlsWindow;
    case VRDeviceType::PicoNeo3: return picoNeo3ControlsWindow;
    case VRDeviceType::HTCVive:
    case VRDeviceType::ValveIndex: return SteamVRHTCViveControlsWindow;
    }
    // Reached by a device type that has no case above; the caller then leaves every picture off.
    return nullptr;
}

} // namespace Halvesk
