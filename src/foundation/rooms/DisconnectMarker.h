#pragma once

#include "foundation/scenes/ProcessService.h"
#include "platform/network/protocol/RoomInfo.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// Remembers that the connection was lost outside the main menu, which then tells the player. One lives for the
/// whole process.
class DisconnectMarker : public Component, public ProcessService<DisconnectMarker> {
public:
    /// The local player's property that holds the mark.
    static constexpr const char* propertyKey = "Disconnected";

    static void MarkDisconnected();
    /// Why the last connection ended; ByClient if none has.
    static DisconnectCause LastCause() { return lastCause; }

private:
    void Awake() override;
    void Enabled() override;

    void OnDisconnected(DisconnectCause cause);

    static inline DisconnectCause lastCause = DisconnectCause::ByClient;
    static inline const auto kept = GameState::Initial(lastCause);
};

} // namespace Halvesk
