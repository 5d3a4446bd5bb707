#pragma once

#include "platform/math/Color.h"
#include "pvp/tournament/TournamentPlayer.h"
#include "ui/scoreboards/Scoreboard.h"

namespace Halvesk {

/// One player's row of a deathmatch board: name, kills and deaths in the player's colour.
class ScoreboardEntryDeathMatch : public ScoreboardEntry {
public:
    // Set by the template.
    Ref<VoiceChatMuteButtonController> voiceChatMuteButtonController;
    /// A row of the board on the hand, which has no mute button.
    bool isMiniScorboard = false;
    Ref<Text> playerName;
    Ref<Text> hits;
    /// May be absent.
    Ref<Text> deaths;
    /// The row's player as of the last refresh, which is what a tournament takes home from the match.
    TournamentPlayerResult tournamentPlayerResult;

    /// A row whose player has no colour yet keeps the visibility it had.
    void UpdateEntry(PlayerControllerCore& player) override;
    void SetActive(bool shouldBeActive) { Object().SetActive(shouldBeActive); }
    bool IsActive() const { return Object().IsActiveSelf(); }
    void SetEntryColor(const Color& color);
};

/// A deathmatch's standings: most kills first, then fewest deaths, then the later last kill, then the name. It sorts
/// again whenever any of those, the players or their colours change.
class DeathMatchScoreboard : public Scoreboard {
public:
    /// One for each player that the room can hold.
    std::vector<Ref<ScoreboardEntryDeathMatch>> scoreboardEntries;

    /// Sorts the registry's own list, which keeps that order.
    void RefreshScoreboard() override;
    void RefreshPlayers(std::vector<Ref<PlayerControllerCore>>& players);
    void RefreshScoreboardOnChangedPlayersList(Ref<PlayerControllerCore>) { RefreshScoreboard(); }

private:
    void Awake() override;
};

} // namespace Halvesk
