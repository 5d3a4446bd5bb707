#pragma once

#include "foundation/scenes/ProcessService.h"

namespace Halvesk {

/// Remembers that the connection was lost outside the main menu, which then tells the player. One lives for the
/// whole process.
class DisconnectMarker : public Component, public ProcessService<DisconnectMarker> {
public:
    /// The local player's property that holds the mark.
    static constexpr const char* propertyKey = "Disconnected";

    static void MarkDisconnected();

private:
    void Awake() override;
    void Enabled() override;

    void OnDisconnected();
};

} // namespace Halvesk
