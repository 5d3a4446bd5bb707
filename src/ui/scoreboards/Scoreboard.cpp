/*
 * Ranks the players and writes them into rows. FillRowsByScore pairs places with rows and hides
 * the surplus, while UpdateEntry of each row fills in the texts and makes the row visible.
 */
#include "ui/scoreboards/Scoreboard.h"

#include "lobby/voice/VoiceChatMuteButtonController.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"
#include "player/PlayersManager.h"
#include "player/model/PlayerColorSetter.h"
#include "player/model/PlayerColorSettings.h"

#include <algorithm>

namespace Halvesk {

void Scoreboard::FillRowsByScore(const std::vector<Ref<ScoreboardEntry>>& rows) {
    // A reference, so the sort reorders the registry's own list for everything that reads it.
    std::vector<Ref<PlayerControllerCore>>& players = PlayersManager::Instance()->players;
    // Stable, so players with equal scores keep their order and do not swap rows on a refresh.
    std::ranges::stable_sort(players, std::greater{}, [](const auto& player) { return player->Score(); });
    for (std::size_t place = 0; place < rows.size(); ++place) {
        // An empty slot still uses up its place: if the second is empty, the third row shows the
        // third player.
        if (!rows[place]) {
            continue;
        }
        if (place < players.size()) {
            rows[place]->UpdateEntry(*players[place]);
        } else {
            rows[place]->Object().SetActive(false);
        }
    }
}

void CoopScoreboardEntry::UpdateEntry(PlayerControllerCore& player) {
    // Markup characters in a player's name are to be shown as text and not act as formatting.
    playerName->text = EscapeMarkup(player.Name());
    score->text = ToText(player.Score());
    level->text = ToText(player.Level());
    // Without colours the texts are still updated, but the row's visibility is left as it was.
    if (const PlayerColorSettings* colors = player.PlayerColorSetter()->PlayerColorSettings()) {
        for (const Ref<Text>& text : {playerName, score, level}) {
            text->color = colors->playerColor;
        }
        Object().SetActive(true);
    }
    if (voiceChatMuteButtonController) {
        voiceChatMuteButtonController->SetPlayerControllerCore(player);
    }
}

} // namespace Halvesk
