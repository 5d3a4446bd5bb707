#pragma once

#include "platform/network/NetworkedComponent.h"

#include <string_view>

namespace Halvesk {

class FloatingTextController;
class PlayerControllerCore;
class Scoreboard;

/// Looks after the room's membership in a match: announces who comes and goes, and clears up after those who left.
class MultiplayerGameplayController : public NetworkedComponent {
public:
    /// With the number of the DisconnectCause.
    static inline Event<int> OnGameDisconnected;
    /// The player has left, and the master is about to remove their objects.
    static inline Event<Ref<NetworkPlayer>> OnBeforePlayerDestroy;

    Ref<FloatingTextController> floatingTextController;
    Ref<Scoreboard> scoreboard;

    /// Floats the text in front of the local player, on this client only.
    void GenericMessageFromLocalPlayerToOthers(const std::string& text);

private:
    void Enabled() override;
    void Start() override;

    void InformAboutNewPlayerJoinTheGame(Ref<PlayerControllerCore> joiningPlayer);
    Routine AnnounceOnceColored(Ref<PlayerControllerCore> joiningPlayer);
    void InformAboutPlayerLeavingTheGame(Ref<PlayerControllerCore> leavingPlayer);
    void OnPlayerLeftRoom(Ref<NetworkPlayer> player);
};

} // namespace Halvesk
