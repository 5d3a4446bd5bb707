/*
 * Decides once per InitializeWithPlayer call whether a player's rain is active, and separately
 * keeps exactly one of two rain objects on by setting both each frame.
 */
#include "environment/weather/RainController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/RoomPropertiesController.h"

namespace Halvesk {
namespace {

bool HasWeatherHere() {
    const Maps* maps = GameInfoCore::Maps;
    // Without a map list, or a map of the room's name, there is no weather and the rain stays off.
    const Map* map = maps ? maps->GetMapObjectBasedOnGivenMapName(RoomPropertiesController::GetGameMap()) : nullptr;
    return map && map->IsWeatherOnMap;
}

} // namespace

void RainController::InitializeWithPlayer(bool isLocalPlayer) {
    Object().SetActive(isLocalPlayer && RoomPropertiesController::IsRain() && HasWeatherHere());
}

void RainSwitcher::Update() {
    FirstRain->SetActive(!secondRain);
    SecondRain->SetActive(secondRain);
}

} // namespace Halvesk
