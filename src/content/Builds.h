#pragma once

#include "foundation/game/ProjectSettings.h"
#include "foundation/maps/Maps.h"
#include "progression/bonuses/ItemsWithBonuses.h"

#include <string_view>

namespace Halvesk {

/// Reads a configuration of data/builds/ and the catalogues below. Throws a FatalError that says what is wrong.
void ChooseBuild(std::string_view buildName);

const ProjectSettings& BuildSettings();
const Maps& MapsCatalogue();
/// For giving a map of the catalogue its pictures.
Map& EditMap(MapNames name);
const ItemsWithBonuses& ItemsCatalogue();

} // namespace Halvesk
