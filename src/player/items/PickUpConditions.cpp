/*
 * Lets a hand take items only while the wave match is being played, the local player is alive and
 * the hand's controller has CanTakeItem set.
 */
#include "player/items/PickUpConditions.h"

#include "coop/match/WaveMatchController.h"
#include "player/PlayersManager.h"
#include "player/items/PickableItemsHandController.h"

namespace Halvesk {

bool WaveGamePickUpCondition::CanPickUp() const {
    return WaveMatchController::Instance()->State() == GameStateWave::Playing &&
           !PlayersManager::Instance()->LocalPlayer()->IsPlayerDead() && pickableItemsHandController->CanTakeItem;
}

} // namespace Halvesk
