#pragma once

#include "foundation/maps/MapNames.h"
#include "platform/rendering/Texture.h"

namespace Halvesk {

/// Registers every wave map's level scene, and the environment scenes of all maps and of the main menu for each tier.
void RegisterMapScenes();

/// The map's picture, 16 by 9, which scripts/screenshots renders from the map itself.
Sprite MapPicture(MapNames map);

} // namespace Halvesk
