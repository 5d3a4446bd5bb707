/*
 * Works out the kind of headset from the device model, then from the controllers' layout, and last
 * from whether the platform is standalone. The answer is cached in static state together with the
 * layout it was found with, and a different layout makes the next call detect again. Recognize
 * itself uses nothing but its arguments.
 */
#include "player/devices/VRDeviceDetector.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <algorithm>

namespace Halvesk {
namespace {

constexpr std::string_view OculusRiftSDeviceName = "Rift S";
constexpr std::string_view OculusRiftDeviceName = "Rift";
constexpr std::string_view HTCViveDeviceName = "Vive";
constexpr std::string_view ValveIndexDeviceName = "Index";
constexpr std::string_view PicoDeviceName = "Pico";

/// The ends of the layouts' paths, below /interaction_profiles.
constexpr std::string_view SimpleControllerProfile = "/khr/simple_controller";
constexpr std::string_view TouchControllerProfile = "/oculus/touch_controller";
constexpr std::string_view IndexControllerProfile = "/valve/index_controller";
constexpr std::string_view ViveControllerProfile = "/htc/vive_controller";
constexpr std::string_view MotionControllerProfile = "/microsoft/motion_controller";

} // namespace

VRDeviceType VRDeviceDetector::ConnectedVRDeviceType() {
    // A runtime chooses the controllers' layout once the session runs, and may choose again.
    if (!connectedVRDeviceType || detectedWithProfile != Input::ControllerProfile()) {
        // The layout is kept with the result as its key: while it stays the same, later calls
        // return the cached type without looking at the model again.
        detectedWithProfile = Input::ControllerProfile();
        connectedVRDeviceType = GetConnectedVRDeviceType();
    }
    return *connectedVRDeviceType;
}

VRDeviceType VRDeviceDetector::GetConnectedVRDeviceType() {
    return Recognize(Input::DeviceModel(), IsStandaloneHeadset(GameInfoCore::CurrentPlatform),
                     Input::ControllerProfile());
}

bool VRDeviceDetector::HasOnlyTriggerAndMenu() {
    // The profile is a full path, so it is matched by its ending, as in Recognize.
    return Input::ControllerProfile().ends_with(SimpleControllerProfile);
}

VRDeviceType VRDeviceDetector::Recognize(std::string_view deviceModel, bool isStandalone,
                                         std::string_view controllerProfile) {
    // The search is case-sensitive and finds the name anywhere in the model text.
    const auto mentions = [deviceModel](std::string_view name) {
        return deviceModel.find(name) != std::string_view::npos;
    };
    // "Rift S" contains "Rift", so it has to be tested first; in the other order a Rift S would be
    // recognized as OculusRift.
    if (mentions(OculusRiftSDeviceName)) {
        return VRDeviceType::OculusRiftS;
    }
    if (mentions(OculusRiftDeviceName)) {
        return VRDeviceType::OculusRift;
    }
    if (mentions(HTCViveDeviceName)) {
        return VRDeviceType::HTCVive;
    }
    if (mentions(ValveIndexDeviceName)) {
        return VRDeviceType::ValveIndex;
    }
    // From here on the model has named none of the four headsets above, and the layout decides.
    // The same touch layout means a Quest on a standalone platform and a Rift otherwise.
    if (controllerProfile.ends_with(TouchControllerProfile)) {
        return isStandalone ? VRDeviceType::OculusQuest : VRDeviceType::OculusRift;
    }
    if (controllerProfile.ends_with(IndexControllerProfile)) {
        return VRDeviceType::ValveIndex;
    }
    if (controllerProfile.ends_with(ViveControllerProfile)) {
        return VRDeviceType::HTCVive;
    }
    if (controllerProfile.ends_with(MotionControllerProfile)) {
        return VRDeviceType::WindowsMixedReality;
    }
    // Neither model nor layout has settled it, for example with the simple controller layout.
    // Anything not standalone then counts as Windows Mixed Reality, and a standalone headset as a
    // Quest unless its model mentions Pico.
    if (!isStandalone) {
        return VRDeviceType::WindowsMixedReality;
    }
    return mentions(PicoDeviceName) ? VRDeviceType::PicoNeo3 : VRDeviceType::OculusQuest;
}

void VRDeviceDetector::UpdateConnectedDevicesIndexes(std::uint32_t deviceIndex, bool isConnected) {
    std::vector<std::uint32_t>& indexes = steamVRConnectedDevicesIndexes;
    if (isConnected) {
        indexes.push_back(deviceIndex);
    } else if (const auto found = std::ranges::find(indexes, deviceIndex); found != indexes.end()) {
        indexes.erase(found);
    }
}

void VRDeviceDetector::Initialize() {
    // The exchange returns the old flag: false for the first detector, which carries on, and true
    // for each later one.
    if (std::exchange(isInitialized, true)) {
        Object().Destroy();
        return;
    }
    Log::Banner("Connected VR Device model: {}, recognized as: {}, are knuckles connected: {}", Input::DeviceModel(),
                ToText(ConnectedVRDeviceType()), ToText(areKnucklesConnected));
    Scenes::MakePersistent(Object());
}

} // namespace Halvesk
