#pragma once

#include "platform/scene/Ref.h"

namespace Halvesk {

class Scene;
class SceneObject;
class TournamentGameStateController;
class TournamentGroupDivider;
class TournamentLeaderboardController;
class TournamentMatchesCreator;
class TournamentProgressController;
class TournamentRejoin;
class TournamentResultsController;
class TournamentRoundDriver;
class TournamentTimeSynchronizer;

/// The tournament's rules, which every participant's tournament room holds; the host runs them.
struct TournamentRules {
    Ref<TournamentGameStateController> state;
    Ref<TournamentProgressController> progress;
    Ref<TournamentLeaderboardController> registry;
    Ref<TournamentGroupDivider> divider;
    Ref<TournamentMatchesCreator> matches;
    Ref<TournamentResultsController> results;
    Ref<TournamentRejoin> rejoin;
    Ref<TournamentTimeSynchronizer> timeSynchronizer;
    Ref<TournamentRoundDriver> roundDriver;
};

/// On one view, wired to each other, under the container.
TournamentRules AddTournamentRules(SceneObject& container);
TournamentRules AddTournamentRules(Scene& scene);

/// The tournament room: its rules in the hall where players wait between rounds.
void BuildTournamentMenu(Scene& scene);

/// Where the test bot's build begins: it finds its way into the tournament's room by itself.
void BuildTournamentBotScene(Scene& scene);
constexpr const char* TournamentBotScene = "TournamentTestingBot";

/// For testers: the tournament service's client, by two buttons, and the JSON of its records in the log.
void BuildTournamentWebTestersScene(Scene& scene);
constexpr const char* TournamentWebTestersScene = "TournamentWebTesters";

} // namespace Halvesk
