/*
 * Extends a scoreboard row with a list of titles and fits the background to it. Titles are first
 * collected as lines, and they reach the screen when RefreshTitles joins them and measures the
 * result.
 */
#include "ui/scoreboards/PlayerScoreboardTitles.h"

#include "platform/network/NetworkPlayer.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "player/PlayerControllerCore.h"

namespace Halvesk {

void PlayerScoreboardTitles::UpdateEntry(PlayerControllerCore& player) {
    playerObserver = player;
    CoopScoreboardEntry::UpdateEntry(player);
    // Needs the base call first, which has just given the name its player's colour.
    title->color = playerName->color;
}

void PlayerScoreboardTitles::AddGameOverFeats(const std::string& featTitle, const std::string& feat) {
    if (!feat.empty()) {
        TitlesWithDescription.push_back("<b><size=" + ToText(titleFontSize) + "> " + featTitle + " —</size></b> " +
                                        feat);
    }
}

void PlayerScoreboardTitles::RefreshTitles() {
    title->text.clear();
    for (const std::string& line : TitlesWithDescription) {
        // The lines A and B become "- A" and, on a new line, "- B".
        title->text += (title->text.empty() ? "- " : "\n- ") + line;
    }
    AdjustView();
}

void PlayerScoreboardTitles::AdjustView() {
    // Measured from the text, so the text has to be set before AdjustView runs.
    const float titlesHeight = TitlesWithDescription.empty() ? 0 : title->PreferredHeight();
    // A score 40 high at scale 0.5 with titles 60 high gives a row of 80.
    backgroundTransform->size = {rowWidth, score->size.y * score->Object().LocalScale().y + titlesHeight};
}

float PlayerScoreboardTitles::Height() const {
    return backgroundTransform->size.y;
}

int PlayerScoreboardTitles::GetPlayerOwnerPhotonID() const {
    return playerObserver && playerObserver->Owner() ? playerObserver->Owner()->ActorNumber() : -1;
}

} // namespace Halvesk
