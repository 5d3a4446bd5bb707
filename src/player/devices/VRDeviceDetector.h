#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

enum class VRDeviceType { HTCVive, OculusRift, WindowsMixedReality, OculusQuest, ValveIndex, OculusRiftS, PicoNeo3 };

/// Recognises the headset, once for the whole run.
class VRDeviceDetector : public Component {
public:
    static inline Event<bool> OnAreKnucklesConnectedChanged;

    /// Detected again when the headset chooses another layout for its controllers.
    static VRDeviceType ConnectedVRDeviceType();
    static VRDeviceType GetConnectedVRDeviceType();
    /// Where the model names no headset that the game knows, the layout that the runtime chose for the controllers
    /// tells the kind ("/interaction_profiles/valve/index_controller"), if it is the layout of a kind.
    static VRDeviceType Recognize(std::string_view deviceModel, bool isStandalone,
                                  std::string_view controllerProfile = {});
    /// The runtime gives the controllers only a trigger and a menu button.
    static bool HasOnlyTriggerAndMenu();
    static bool AreKnucklesConnected() { return areKnucklesConnected; }
    static bool AreViveWandsConected() { return areViveWandsConnected; }
    static void UpdateConnectedDevicesIndexes(std::uint32_t deviceIndex, bool isConnected);

    /// The first detector outlives its scene; any later one destroys its object.
    void Initialize();

private:
    static inline bool isInitialized = false;
    static inline std::optional<VRDeviceType> connectedVRDeviceType;
    static inline std::string detectedWithProfile;
    static inline bool areViveWandsConnected = false;
    static inline bool areKnucklesConnected = false;
    static inline std::vector<std::uint32_t> steamVRConnectedDevicesIndexes;
    static inline const auto kept =
        GameState::Initial(isInitialized, connectedVRDeviceType, detectedWithProfile, areViveWandsConnected,
                           areKnucklesConnected, steamVRConnectedDevicesIndexes);
};

} // namespace Halvesk
