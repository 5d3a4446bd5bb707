/*
 * Plays one random clip from the walk, shield or armour list, all three through the same audio
 * source controller, which must be set before any call.
 */
#include "coop/escort/dwarfs/DwarfsSoundController.h"

#include "environment/sound/AudioSourceController.h"

namespace Halvesk {

void DwarfsSoundController::PlayWalkSound() const {
    audioSourceController->PlayRandomOneShoot(walkSounds);
}

void DwarfsSoundController::PlayeShieldImpactSound() const {
    audioSourceController->PlayRandomOneShoot(shieldImpactSounds);
}

void DwarfsSoundController::PlayeArmorWalkSound() const {
    audioSourceController->PlayRandomOneShoot(armorWalkSounds);
}

} // namespace Halvesk
