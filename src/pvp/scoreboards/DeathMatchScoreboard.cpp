/*
 * Keeps the rows of a deathmatch board in step with the players. Awake subscribes to the changes
 * that matter, and each of them leads to RefreshScoreboard, which sorts the registry's players and
 * fills the rows from the top. Each row also keeps its figures as a TournamentPlayerResult, from
 * which the match result is later read.
 */
#include "pvp/scoreboards/DeathMatchScoreboard.h"

#include "lobby/voice/VoiceChatMuteButtonController.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/model/PlayerColorSetter.h"
#include "player/model/PlayerColorSettings.h"
#include "pvp/match/DeathMatchController.h"

#include <algorithm>

namespace Halvesk {

void ScoreboardEntryDeathMatch::UpdateEntry(PlayerControllerCore& player) {
    // A player that is not a PlayerController has no tournament ID to offer, so the cast gives
    // null and the ID stays empty.
    const auto* controller = dynamic_cast<const PlayerController*>(&player);
    tournamentPlayerResult = {
        .persistentPlayerID = controller ? controller->TournamentPersistentID().value_or("") : "",
        .hits = player.Hits(),
        .deaths = player.Deaths(),
        .orderOfLastHit = player.OrderOfLastHit(),
    };
    playerName->text = EscapeMarkup(player.Name());
    hits->text = ToText(player.Hits());
    if (deaths) {
        deaths->text = ToText(player.Deaths());
    }
    const Ref<PlayerColorSetter> colors = player.PlayerColorSetter();
    // This also brings back a row that RefreshPlayers had hidden while there were fewer players.
    if (colors && colors->IsPlayerColorSet()) {
        SetEntryColor(colors->PlayerColorSettings()->playerColor);
        SetActive(true);
    }
    if (!isMiniScorboard && voiceChatMuteButtonController) {
        voiceChatMuteButtonController->SetPlayerControllerCore(player);
    }
}

void ScoreboardEntryDeathMatch::SetEntryColor(const Color& color) {
    for (const Ref<Text>& text : {playerName, hits, deaths}) {
        if (text) {
            text->color = color;
        }
    }
}

void DeathMatchScoreboard::RefreshScoreboard() {
    if (const Ref<PlayersManager> registry = PlayersManager::Instance()) {
        RefreshPlayers(registry->players);
    }
}

// Changes the caller's list in place, so indexes and iterators into it do not survive a refresh.
void DeathMatchScoreboard::RefreshPlayers(std::vector<Ref<PlayerControllerCore>>& players) {
    // Has to come before the sort, whose comparison dereferences both players.
    std::erase_if(players, [](const Ref<PlayerControllerCore>& player) { return !player; });
    // Stable, so players who compare as equal keep their order and their rows do not swap from one
    // refresh to the next.
    std::ranges::stable_sort(players, [](const Ref<PlayerControllerCore>& one, const Ref<PlayerControllerCore>& two) {
        return PlayerControllerCore::ComparePlayers(*one, *two) < 0;
    });
    for (std::size_t place = 0; place < scoreboardEntries.size(); ++place) {
        if (!scoreboardEntries[place]) {
            continue;
        }
        // Rows without a player are hidden: with three players and four rows, the row at index 3
        // goes. Players beyond the last row are not shown.
        if (place < players.size()) {
            scoreboardEntries[place]->UpdateEntry(*players[place]);
        } else {
            scoreboardEntries[place]->SetActive(false);
        }
    }
}

void DeathMatchScoreboard::Awake() {
    for (Event<>* change :
         {&PlayerControllerCore::OnPlayerKillsNumberChange, &PlayerControllerCore::OnPlayerDeathsNumberChange,
          &PlayerControllerCore::OnPlayerNameChange, &PlayerColorSetter::OnPlayerColorSet,
          &DeathMatchController::OnGameStarted, &DeathMatchController::OnGameFinished}) {
        change->Add(this, &DeathMatchScoreboard::RefreshScoreboard);
    }
    // These events pass the player along, so they need the handler that takes one and ignores it.
    PlayersManager::OnPlayerAdded.Add(this, &DeathMatchScoreboard::RefreshScoreboardOnChangedPlayersList);
    PlayersManager::OnPlayerRemoved.Add(this, &DeathMatchScoreboard::RefreshScoreboardOnChangedPlayersList);
    // Picks up the players who were there before the subscriptions above.
    RefreshScoreboard();
}

} // namespace Halvesk
