#pragma once

#include "content/Builds.h"
#include "content/scenes/maps/MapScenes.h"
#include "foundation/maps/Map.h"
#include "platform/scene/SceneService.h"
#include "platform/system/Strings.h"

#include <gtest/gtest.h>

#include <array>

namespace Halvesk {

/// Checks what every playable map's catalogue entry must hold in a development build: its mode, four players, its
/// picture, and a scene of its own with one environment scene for each of the low, the high mobile and the PC tier.
/// Returns the entry for the checks of its mode, or null when there is none.
inline const Map* CheckCatalogueEntry(MapNames level, GameType mode, const std::array<MapNames, 3>& environments) {
    ChooseBuild("development");
    RegisterMapScenes();
    const Map* map = MapsCatalogue().GetMapObjectBasedOnGivenMapName(level);
    if (!map) {
        ADD_FAILURE() << ToText(level) << " is not in the catalogue";
        return nullptr;
    }
    EXPECT_EQ(map->GameType, mode);
    EXPECT_EQ(map->MaximumNumberOfPlayersAllowed, 4);
    EXPECT_TRUE(map->IsMapAvailable);
    EXPECT_TRUE(map->isSpilttedIntoDifferentScenes);
    EXPECT_TRUE(Scenes::Exists(ToText(level)));
    const auto [low, high, pc] = environments;
    EXPECT_EQ(map->enviroMobile, std::vector{low});
    EXPECT_EQ(map->enviroMobileQ2, std::vector{high});
    EXPECT_EQ(map->enviroPC, std::vector{pc});
    for (const MapNames scene : environments) {
        EXPECT_TRUE(Scenes::Exists(ToText(scene))) << ToText(scene);
    }
    EXPECT_TRUE(map->SelectedSprite);
    return map;
}

} // namespace Halvesk
