#pragma once

#include "player/model/PlayerColorSettings.h"

#include <span>

namespace Halvesk {

const PlayerColorSettings& SinglePlayerColors();
/// One for each colour slot of the largest room.
std::span<const PlayerColorSettings> SlotColors();
/// What a dead player is made of.
SharedMaterial GhostMaterial();

} // namespace Halvesk
