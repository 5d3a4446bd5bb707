/*
 * Stores the cause of each disconnect it hears of while enabled. Outside the main menu it also
 * sets a property on the local player, so mark and cause are read from different places.
 */
#include "foundation/rooms/DisconnectMarker.h"

#include "foundation/maps/MapNames.h"
#include "platform/network/Network.h"

namespace Halvesk {

void DisconnectMarker::MarkDisconnected() {
    Network::LocalPlayer()->SetProperty(propertyKey, true);
}

void DisconnectMarker::Awake() {
    StayForTheProcess();
}

void DisconnectMarker::Enabled() {
    WhileEnabled(Network::OnDisconnected, &DisconnectMarker::OnDisconnected);
}

void DisconnectMarker::OnDisconnected(DisconnectCause cause) {
    lastCause = cause;
    if (Scenes::Active().Name() != EnumName(MapNames::MainMenu)) {
        MarkDisconnected();
    }
}

} // namespace Halvesk
