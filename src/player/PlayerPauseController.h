#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class NetworkPlayer;

/// Tells the room when the local player has taken the headset off.
class PlayerPauseController : public Component {
public:
    static constexpr const char* playerPropertyPause = "Paused";

    static bool IsPlayerPaused(Ref<NetworkPlayer> playerToCheck);
    static void SetPlayerPropertyPause(bool isPaused);

private:
    void Enabled() override;
    void ApplicationPaused(bool pause);
};

} // namespace Halvesk
