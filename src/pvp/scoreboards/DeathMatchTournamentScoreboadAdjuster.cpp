/*
 * Enables the underlines of the qualifying places when the scene starts in a tournament room;
 * elsewhere the images stay as they were set.
 */
#include "pvp/scoreboards/DeathMatchTournamentScoreboadAdjuster.h"

#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "platform/math/Random.h"
#include "platform/system/Log.h"
#include "platform/widgets/Image.h"

namespace Halvesk {

void DeathMatchTournamentScoreboadAdjuster::AdjustScoreboard() {
    AdjustScoreboardEntries(RoomPropertiesController::GetMaxPlayers() == 2 ? 1 : 2);
}

void DeathMatchTournamentScoreboadAdjuster::AdjustScoreboardEntries(int winningPlayers) {
    for (std::size_t place = 0; place < underlineImages.size(); ++place) {
        if (underlineImages[place]) {
            // Places count from 0, so with one winner only index 0 is underlined. std::cmp_less
            // compares the unsigned place with the signed count correctly, and a negative count
            // would underline nothing.
            underlineImages[place]->SetEnabled(std::cmp_less(place, winningPlayers));
        }
    }
}

void DeathMatchTournamentScoreboadAdjuster::TestAdjuster() {
    // The upper bound is left out, which gives 1 or 2.
    const int winningPlayers = Random.Range(1, 3);
    Log::Info("Winning players: {}", winningPlayers);
    AdjustScoreboardEntries(winningPlayers);
}

void DeathMatchTournamentScoreboadAdjuster::Start() {
    if (TournamentRoomPropertiesController::IsInTournamentRoom()) {
        AdjustScoreboard();
    }
}

} // namespace Halvesk
