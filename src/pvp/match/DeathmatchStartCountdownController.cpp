/*
 * Chooses between two scene-set lengths, asking about the room on each call, so the answer follows
 * the room and is not stored.
 */
#include "pvp/match/DeathmatchStartCountdownController.h"

#include "foundation/rooms/TournamentRoomPropertiesController.h"

namespace Halvesk {

float DeathmatchStartCountdownController::CountdownTime() const {
    return TournamentRoomPropertiesController::IsInTournamentRoom() ? countdownTimeForTournament
                                                                    : countdownTimeForNormalDeathMatch;
}

} // namespace Halvesk
