#pragma once

#include "platform/network/NetworkedComponent.h"
#include "player/devices/VRDeviceDetector.h"

namespace Halvesk {

/// The kind of headset and controllers that a player has, known on every client.
class PlatformTypeContainer : public NetworkedComponent {
public:
    Event<> OnKnucklesConnectedAction;

    VRDeviceType DeviceType() const { return vrDeviceType; }
    bool AreKnucklesConnected() const { return areKnucklesConnected; }
    void SetAreKnucklesConnected(bool connected);

    void InitializeWithPlayer();
    void InitializeWithoutPlayer() { SetEnabled(false); }
    void DetectConnectedDevices();

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    VRDeviceType vrDeviceType{};
    bool areKnucklesConnected = false;
};

} // namespace Halvesk
