#pragma once

#include "foundation/maps/Map.h"

#include <string_view>
#include <vector>

namespace Halvesk {

/// The catalogue of maps. Every look-up gives null when no map fits.
struct Maps {
    std::vector<Map> Maplist;

    /// Reads data/maps.json.
    static Maps Load();

    const Map* GetMapObjectBasedOnGivenMapName(MapNames mapName) const;
    const Map* GetMapObjectBasedOnGivenMapName(std::string_view mapName) const;
    /// One of the available wave maps.
    const Map* GetRandomWaveMap() const;
    /// In their build order.
    std::vector<const Map*> GetMapsForBuild(TargetPlatform platform) const;
};

} // namespace Halvesk
