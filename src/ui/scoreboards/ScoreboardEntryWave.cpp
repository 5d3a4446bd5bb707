/*
 * Lets a row's name alternate with a feat on a timer once swapping has started.
 */
#include "ui/scoreboards/ScoreboardEntryWave.h"

#include "platform/widgets/Text.h"

namespace Halvesk {

void ScoreboardEntryWave::UpdateEntry(PlayerControllerCore& player) {
    CoopScoreboardEntry::UpdateEntry(player);
    // The base call has just written the bare name, so titles do not pile up over repeated
    // updates.
    displayedPlayerName = playerName->text + title;
}

void ScoreboardEntryWave::AddGameOverFeats(const std::string& newTitle, const std::string& newFeat) {
    constexpr float TitledFontSize = 30;

    title = newTitle;
    // Without a feat, its turn shows the name as it stood before this title was added.
    feat = newFeat.empty() ? displayedPlayerName : newFeat;
    playerName->fontSize = TitledFontSize;
    playerName->text += title;
    displayedPlayerName = playerName->text;
}

void ScoreboardEntryWave::Update() {
    if (!shouldSwap) {
        return;
    }
    timePassed += Time::Delta();
    // With the defaults the feat first appears after two seconds, then the name after two more.
    if (timePassed >= frequency) {
        timePassed = 0;
        playerName->text = switcher ? feat : displayedPlayerName;
        switcher = !switcher;
    }
}

} // namespace Halvesk
