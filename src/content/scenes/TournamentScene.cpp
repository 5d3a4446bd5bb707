#include "content/scenes/TournamentScene.h"

#include "platform/network/NetworkView.h"
#include "platform/scene/Scene.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentGroupDivider.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/TournamentMatchesCreator.h"
#include "pvp/tournament/TournamentRejoin.h"
#include "pvp/tournament/TournamentResultsController.h"
#include "pvp/tournament/TournamentRoundDriver.h"
#include "pvp/tournament/TournamentTimeController.h"

namespace Halvesk {

TournamentRules AddTournamentRules(Scene& scene) {
    SceneObject& root = scene.Add("TournamentRules");
    root.Add<NetworkView>();
    root.Add<TournamentTimeController>();
    TournamentRules rules{
        .state = root.Add<TournamentGameStateController>(),
        .progress = root.Add<TournamentProgressController>(),
        .registry = root.Add<TournamentLeaderboardController>(),
        .divider = root.Add<TournamentGroupDivider>(),
        .matches = root.Add<TournamentMatchesCreator>(),
        .results = root.Add<TournamentResultsController>(),
        .rejoin = root.Add<TournamentRejoin>(),
        .timeSynchronizer = root.Add<TournamentTimeSynchronizer>(),
        .roundDriver = root.Add<TournamentRoundDriver>(),
    };
    rules.state->groupDivider = rules.divider;
    rules.state->matchesCreator = rules.matches;
    rules.progress->resultsController = rules.results;
    rules.progress->groupDivider = rules.divider;
    rules.registry->progressController = rules.progress;
    rules.registry->tournamentRejoin = rules.rejoin;
    rules.divider->tournamentLeaderboardController = rules.registry;
    rules.matches->tournamentProgressController = rules.progress;
    rules.results->leaderboardController = rules.registry;
    rules.results->progressController = rules.progress;
    rules.results->groupDivider = rules.divider;
    rules.rejoin->tournamentLeaderboardController = rules.registry;
    rules.rejoin->tournamentMatchesCreator = rules.matches;
    rules.rejoin->tournamentResultsController = rules.results;
    rules.roundDriver->stateController = rules.state;
    rules.roundDriver->progressController = rules.progress;
    rules.roundDriver->leaderboardController = rules.registry;
    rules.roundDriver->groupDivider = rules.divider;
    rules.roundDriver->resultsController = rules.results;
    return rules;
}

void BuildTournamentMenu(Scene& scene) {
    AddTournamentRules(scene);
}

} // namespace Halvesk
