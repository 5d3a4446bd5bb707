/*
 * Picks a thumbnail's sprites by asset tier as the component wakes; the selected picture is
 * replaced in every scene, the unselected one only when the active scene is the main menu.
 */
#include "lobby/mapvote/MapImagesReferenceSetter.h"

#include "foundation/game/Quality.h"
#include "foundation/maps/MapNames.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"

namespace Halvesk {

void MapImagesReferenceSetter::SetImagesReferences(const MapImagesReferences& images) {
    if (Scenes::Active().Name() == ToText(MapNames::MainMenu)) {
        imageNotSelectedReference->sprite = images.mapImageNotSelected;
    }
    imageSelectedReference->sprite = images.mapImageSelected;
}

void MapImagesReferenceSetter::Awake() {
    SetImagesReferences(ForQuality(mapImagesReferencesPC, mapImagesReferencesMobile));
}

} // namespace Halvesk
