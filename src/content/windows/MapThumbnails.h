#pragma once

#include "content/windows/Area.h"
#include "foundation/maps/Map.h"
#include "lobby/mapvote/MapThumbnailController.h"
#include "ui/menu/IMapChooser.h"

namespace Halvesk {

/// Whether a choice of maps offers those of the modes in which players fight each other.
enum class MapModes { CoopOnly, Every };

/// The maps that can be played, in the order in which they are offered: the co-op ones first. A build that is not a
/// release build offers those that are not available too.
std::vector<const Map*> PlayableMaps(MapModes modes = MapModes::Every);
/// A card with the map's picture and name, which hands itself to the chooser when it is pressed.
MapThumbnailController& AddMapThumbnail(const Area& area, const Map& map, IMapChooser& chooser);
/// Cards of one size, one for each playable map, as large as the area allows, in the order of PlayableMaps. With the
/// player-against-player maps, each kind has a section under its heading.
std::vector<Ref<MapThumbnailController>> AddMapThumbnails(const Area& area, IMapChooser& chooser,
                                                          MapModes modes = MapModes::Every);
/// How much taller than for one row of each kind an area of that width must be for cards that are five to a row.
float MapThumbnailsExtraHeight(float width, MapModes modes = MapModes::Every);

} // namespace Halvesk
