#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class FloatTextCanvas;

/// Shows a remote player's name over its head.
class PlayerNameTextEnabler : public NetworkedComponent {
public:
    Ref<FloatTextCanvas> playerNameText;

    /// For the local player to read: it does nothing on the local player's own copy.
    void EnablePlayerNameTextForLocalPlayer();
    void DisablePlayerNameText();

private:
    Routine ShowNameOnceKnown();
};

} // namespace Halvesk
