#pragma once

#include "foundation/maps/Map.h"
#include "lobby/mapvote/MapThumbnailController.h"
#include "lobby/mapvote/MapVotingController.h"
#include "ui/menu/IMapChooser.h"
#include "ui/windows/WindowController.h"

namespace Halvesk {

/// The window of the map vote: it turns a pressed thumbnail into a vote.
class MapVoteWindowMController : public WindowController, public IMapChooser {
public:
    Ref<MapVotingController> mapVotingController;

    void ChooseMap(MapThumbnailController* chosenMap) override { mapVotingController->Vote(chosenMap->Map()->MapName); }
};

} // namespace Halvesk
