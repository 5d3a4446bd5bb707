/*
 * The owner fills in the device data from VRDeviceDetector, and Exchange carries it to the other
 * clients. Both routes end in SetAreKnucklesConnected, so the event can be raised on a copy as
 * well.
 */
#include "player/devices/PlatformTypeContainer.h"

namespace Halvesk {

void PlatformTypeContainer::InitializeWithPlayer() {
    SetEnabled(true);
    if (IsMine()) {
        // The subscription made in Enabled reports later changes only, so the present state is
        // read here.
        DetectConnectedDevices();
    }
}

void PlatformTypeContainer::Enabled() {
    if (IsMine()) {
        WhileEnabled(VRDeviceDetector::OnAreKnucklesConnectedChanged, &PlatformTypeContainer::SetAreKnucklesConnected);
    }
}

void PlatformTypeContainer::Exchange(Stream& stream) {
    stream.Value(vrDeviceType);
    stream.Value(areKnucklesConnected, this, &PlatformTypeContainer::SetAreKnucklesConnected);
}

void PlatformTypeContainer::DetectConnectedDevices() {
    vrDeviceType = VRDeviceDetector::ConnectedVRDeviceType();
    SetAreKnucklesConnected(VRDeviceDetector::AreKnucklesConnected());
}

void PlatformTypeContainer::SetAreKnucklesConnected(bool connected) {
    // Only a step from false to true raises the event; a repeated true or a loss is just stored.
    const bool wasConnected = std::exchange(areKnucklesConnected, connected);
    if (connected && !wasConnected) {
        OnKnucklesConnectedAction();
    }
}

} // namespace Halvesk
