#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Tells the main menu that the player was thrown out of a game, or could not get into one.
class DisconnectionController : public Component {
public:
    static inline Event<> OnDisconnection;

private:
    void Enabled() override;
    void Start() override;

    Routine ShowDisconnectionWindowAfterDelay();
};

} // namespace Halvesk
