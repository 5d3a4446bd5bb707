#pragma once

#include "content/windows/Area.h"
#include "foundation/maps/Map.h"
#include "lobby/mapvote/MapThumbnailController.h"
#include "ui/menu/IMapChooser.h"

namespace Halvesk {

/// The maps that can be played, in the order in which they are offered.
std::vector<const Map*> PlayableMaps();
/// A card with the map's picture and name, which hands itself to the chooser when it is pressed.
MapThumbnailController& AddMapThumbnail(const Area& area, const Map& map, IMapChooser& chooser);
/// A grid of cards, one for each playable map, as large as the area allows.
std::vector<Ref<MapThumbnailController>> AddMapThumbnails(const Area& area, IMapChooser& chooser);

} // namespace Halvesk
