#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class FloatTextCanvas;

/// Shows the label over a remote player's head. The player object writes the name into it as soon as that arrives.
class PlayerNameTextEnabler : public NetworkedComponent {
public:
    Ref<FloatTextCanvas> playerNameText;

    /// For the local player to read: it does nothing on the local player's own copy.
    void EnablePlayerNameTextForLocalPlayer();
    void DisablePlayerNameText();
};

} // namespace Halvesk
