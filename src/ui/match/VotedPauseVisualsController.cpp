/*
 * Follows a voted pause through two events of its controller. A change of activity shows or hides
 * the GUI object and opens or closes the pause menu with it, while a change of the time left
 * rewrites the timer.
 */
#include "ui/match/VotedPauseVisualsController.h"

#include "coop/pause/PauseController.h"
#include "coop/pause/VotedPauseController.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void VotedPauseVisualsController::Enabled() {
    WhileEnabled(votedPauseController->OnActiveChange, &VotedPauseVisualsController::UpdateActive);
    WhileEnabled(votedPauseController->OnTimeLeftChange, &VotedPauseVisualsController::UpdateTimerText);
}

void VotedPauseVisualsController::UpdateActive() {
    GUIObject->SetActive(votedPauseController->IsActive());
    if (!votedPauseController->IsActive()) {
        PauseController::Instance()->ClosePause();
        return;
    }
    if (votingSuccessObject) {
        votingSuccessObject->SetActive(false);
    }
    PauseController::Instance()->OpenPause();
}

void VotedPauseVisualsController::UpdateTimerText() {
    constexpr int Minute = 60;

    // Rounding up keeps 00:01 on show until the time is really over; 89.2 seconds become 90 and
    // read 01:30.
    const int seconds = CeilToInt(votedPauseController->FullPauseTimeInSecondsLeft());
    // The text is rewritten only when the whole second changes; the initial -1 lets the first
    // countdown value through.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        timerText->text = Format("{0:00}:{1:00}", seconds / Minute, seconds % Minute);
    }
}

} // namespace Halvesk
