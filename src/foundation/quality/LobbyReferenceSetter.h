#pragma once

#include "foundation/game/GameInfo.h"
#include "foundation/quality/ISettable.h"
#include "lobby/browser/LobbyWindowsController.h"

namespace Halvesk {

/// Gives the lobby its list of rooms. That depends on whether the build is for tournaments, not on the tier.
class LobbyReferenceSetter : public Component, public ISettable {
public:
    Ref<LobbyWindowsController> lobbyWindowsController;
    Ref<ServerListController> serverListControllerStandard;
    Ref<ServerListController> serverListControllerTournament;

    void SetReferences() override {
        lobbyWindowsController->SetReferences(GameInfo::isTournamentBuild ? serverListControllerTournament
                                                                          : serverListControllerStandard);
    }
};

} // namespace Halvesk
