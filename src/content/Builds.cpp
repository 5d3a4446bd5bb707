#include "content/Builds.h"

#include "platform/network/Network.h"
#include "platform/system/FatalError.h"
#include "platform/system/Strings.h"

namespace Halvesk {
namespace {

Maps catalogueOfMaps;
ItemsWithBonuses catalogueOfItems;
ProjectSettings chosenBuild;

} // namespace

void ChooseBuild(std::string_view buildName) {
    catalogueOfMaps = Maps::Load();
    catalogueOfItems = ItemsWithBonuses::Load();
    chosenBuild = ProjectSettings::Load(buildName, catalogueOfMaps);
    Network::Settings().applicationVersion = chosenBuild.GameVersion;
}

const ProjectSettings& BuildSettings() {
    return chosenBuild;
}

const Maps& MapsCatalogue() {
    return catalogueOfMaps;
}

Map& EditMap(MapNames name) {
    const auto found = std::ranges::find(catalogueOfMaps.Maplist, name, &Map::MapName);
    if (found == catalogueOfMaps.Maplist.end()) {
        throw FatalError("maps.json: expected an entry named " + ToText(name));
    }
    return *found;
}

const ItemsWithBonuses& ItemsCatalogue() {
    return catalogueOfItems;
}

} // namespace Halvesk
