/*
 * Sends each preset to both the match clock and the visible timer, either of which may be absent.
 */
#include "devtools/TesterDeathMatch.h"

#include "foundation/time/Timer.h"
#include "pvp/match/DeathMatchGameTimeController.h"

namespace Halvesk {
namespace {

constexpr int MuchosTime = 99;

} // namespace

void TesterDeathMatch::SetTimeDeathMatchToFiveSecond() {
    Set(0, 5, 5);
}

void TesterDeathMatch::SetDefaultTimeDeathMatch() {
    // The length stays in minutes while the other two are turned into seconds, so a default of 5
    // minutes left is passed as 300.
    Set(defaultFullTimeGame, static_cast<float>(defaultTimeToEndGame) * 60,
        static_cast<float>(defaultFullTimeGame) * 60);
}

void TesterDeathMatch::SetInfinityTime() {
    Set(MuchosTime, MuchosTime, MuchosTime * 60);
}

void TesterDeathMatch::Start() {
    if (deathMatchGameTimeController) {
        // Read before a tester's button can change it, so that the usual length can be restored.
        defaultFullTimeGame = deathMatchGameTimeController->FullGameTime();
    }
}

void TesterDeathMatch::Set(int fullMinutes, float secondsToEnd, float timerSeconds) {
    if (deathMatchGameTimeController) {
        deathMatchGameTimeController->SetFullGameTime(fullMinutes);
        deathMatchGameTimeController->SetTimeToEndGame(secondsToEnd);
    }
    if (timerInGame) {
        timerInGame->SetTimeInSeconds(timerSeconds, true);
    }
}

} // namespace Halvesk
