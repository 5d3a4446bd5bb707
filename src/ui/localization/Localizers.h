#pragma once

#include "ui/localization/Localizer.h"

namespace Halvesk {

// The main menu.
class MainWindowLocalizer : public Localizer {};
class SingleplayerModeMenuLocalizer : public Localizer {};
class SinglePlayerMapChoiceWindowLocalizer : public Localizer {};
class CreateGameLocalizer : public Localizer {};
class MatchSettingsLocalizer : public Localizer {};
class DisconnectionWindowLocalizer : public Localizer {};
class MainMenuSettingsLocalizer : public Localizer {};
class ArcadeOwnerSettingsLocalizer : public Localizer {};
class ShopLocalizer : public Localizer {};
class SpellsCanvasLocalizer : public Localizer {};
class SpellsWindowLocalizer : public Localizer {};
/// The tournament's boards: the way in, the disclaimer, the way back and the best archers.
class TournamentCanvasLocalizer : public Localizer {};

// The first-start windows.
class ChangelogWindowLocalizer : public Localizer {};
class ChoosePlayerNameLocalizer : public Localizer {};
class ControlsLocalizer : public Localizer {};
class ControllerTrackingWindowLocalizer : public Localizer {};
class EarlyAccessWindowLocalizer : public Localizer {};
class PlayAreaWarningLocalizer : public Localizer {};
class RpgElementsWindowLocalizer : public Localizer {};
class PrivacyLocalizer : public Localizer {};
class PolicyOpenedInBrowserLocalizer : public Localizer {};

// The lobby.
class RegionListLocalizer : public Localizer {};
class ConnectingLocalizer : public Localizer {};
class NoInternetConnectionWindowLocalizer : public Localizer {};
class LobbyWithoutTournamentLocalizer : public Localizer {};
/// The lobby of a build with tournaments.
class LobbyWithTournamentLocalizer : public Localizer {};
class LobbyColumnHeadersLocalizer : public Localizer {};
class ServerLocalizer : public Localizer {};
class CreatingWindowLocalizer : public Localizer {};
class RoomPasswordKeyboardLocalizer : public Localizer {};
class SetupOfLocalServerLocalizer : public Localizer {};
class ProvideServerCodeLocalizer : public Localizer {};
class YourServerCodeIsLocalizer : public Localizer {};

// A match.
class StartMenuLocalizer : public Localizer {};
class PauseMenuLocalizer : public Localizer {};
class GameOverMenuLocalizer : public Localizer {};
class AskForConfirmationLocalizer : public Localizer {};
class SettingsWindowSinglePlayerLocalizer : public Localizer {};
class SettingsWindowMultiplayerLocalizer : public Localizer {};
class ScoreboardLocalizer : public Localizer {};
class PlayerTitlesLocalizer : public Localizer {};
class PauseVotingLocalizer : public Localizer {};
class MapVotingLocalizer : public Localizer {};
class VillageHealthLocalizer : public Localizer {};
/// The leaderboards window of a single player's match.
class LeaderboardsLocalizer : public Localizer {};
/// The question whether to leave the match for the tournament.
class JoiningToTournamentConfirmationLocalizer : public Localizer {};
/// The deathmatch's pause window, with the headings of the kills and deaths columns.
class DeathMatchPauseWindowLocalizer : public Localizer {};
/// The standings on the hand, with their time left.
class MiniScoreboardLocalizer : public Localizer {};

} // namespace Halvesk
