/*
 * Streams the controller's dead flag, so SetReferences must run before any exchange or reset.
 */
#include "player/death/PlayerDeathControllerNetwork.h"

#include "player/death/PlayerDeathController.h"

namespace Halvesk {

void PlayerDeathControllerNetwork::ResetElement() {
    playerDeathController->SetIsDead(false);
}

void PlayerDeathControllerNetwork::Exchange(Stream& stream) {
    // SetIsDead is virtual, so an override can also change the player's look.
    stream.Value(playerDeathController->IsDead(), playerDeathController, &PlayerDeathController::SetIsDead);
}

} // namespace Halvesk
