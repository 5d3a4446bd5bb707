/*
 * Keeps the chosen build's settings and the catalogues of maps and items in objects that live as
 * long as the program. ChooseBuild fills them, and the other functions hand out references to
 * them, so it has to run before their contents mean anything. A data check also loads each build
 * in the folder, with its change log.
 */
#include "content/Builds.h"

#include "foundation/text/JsonHelper.h"
#include "platform/network/Network.h"
#include "platform/storage/Data.h"
#include "platform/system/FatalError.h"
#include "platform/system/GameState.h"
#include "platform/system/Strings.h"
#include "ui/first_start/ChangelogController.h"

#include <filesystem>

namespace Halvesk {
namespace {

Maps catalogueOfMaps;
ItemsWithBonuses catalogueOfItems;
ProjectSettings chosenBuild;
// Must stay below the three objects: those of one file are initialised from top to bottom.
const auto catalogues = GameState::Initial(catalogueOfMaps, catalogueOfItems, chosenBuild);

// Every build, not only the one chosen, and the change log that each names.
const DataCheck buildsAreChecked([] {
    const Maps maps = Maps::Load();
    for (const std::string& file : Data::FilesIn("builds")) {
        const ProjectSettings build = ProjectSettings::Load(std::filesystem::path(file).stem().string(), maps);
        JsonHelper::FromJson<PatchNote>(Data::Load(build.Changelog));
    }
});

} // namespace

void ChooseBuild(std::string_view buildName) {
    // The maps come first because loading the build needs them. The network's version is set last,
    // so a load that throws leaves it unchanged.
    catalogueOfMaps = Maps::Load();
    catalogueOfItems = ItemsWithBonuses::Load();
    chosenBuild = ProjectSettings::Load(buildName, catalogueOfMaps);
    Network::Settings().applicationVersion = chosenBuild.ApplicationVersion();
}

const ProjectSettings& BuildSettings() {
    return chosenBuild;
}

const Maps& MapsCatalogue() {
    return catalogueOfMaps;
}

// Do not keep the reference across another ChooseBuild, which replaces the whole catalogue.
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
