#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

namespace Halvesk {

class ServerListElement;

/// Reports the press of a room-list row's join button to the lobby.
class JoinToGameEventHandler : public Component {
public:
    static inline Event<Ref<ServerListElement>> OnJoinButtonClicked;
    /// The lobby clears it when the join ends.
    static inline bool IsJoining = false;
    static inline const auto kept = GameState::Initial(IsJoining);

    Ref<ServerListElement> serverElement;

    void JoinToThisGame() {
        IsJoining = true;
        OnJoinButtonClicked(serverElement);
    }
};

} // namespace Halvesk
