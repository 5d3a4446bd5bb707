#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Halvesk {

enum class VRDeviceType { HTCVive, OculusRift, WindowsMixedReality, OculusQuest, ValveIndex, OculusRiftS, PicoNeo3 };

/// Recognises the headset, once for the whole run.
class VRDeviceDetector : public Component {
public:
    static inline Event<bool> OnAreKnucklesConnectedChanged;

    static VRDeviceType ConnectedVRDeviceType();
    static VRDeviceType GetConnectedVRDeviceType();
    static VRDeviceType Recognize(std::string_view deviceModel, bool isStandalone);
    static bool AreKnucklesConnected() { return areKnucklesConnected; }
    static bool AreViveWandsConected() { return areViveWandsConnected; }
    static void UpdateConnectedDevicesIndexes(std::uint32_t deviceIndex, bool isConnected);

    /// The first detector outlives its scene; any later one destroys its object.
    void Initialize();

private:
    static inline bool isInitialized = false;
    static inline std::optional<VRDeviceType> connectedVRDeviceType;
    static inline bool areViveWandsConnected = false;
    static inline bool areKnucklesConnected = false;
    static inline std::vector<std::uint32_t> steamVRConnectedDevicesIndexes;
};

} // namespace Halvesk
