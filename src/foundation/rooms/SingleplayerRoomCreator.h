#pragma once

#include "foundation/maps/MapNames.h"
#include "platform/scene/Component.h"

namespace Halvesk {

struct Maps;

/// Starts a single-player match. It runs in an offline room, so that one path serves both ways of playing.
class SingleplayerRoomCreator : public Component {
public:
    const Maps* maps = nullptr;

    /// Fades out, leaves any server, then creates the room. A map that the catalogue lacks only logs an error.
    void CreateSingleplayerMatch(MapNames mapName);

private:
    Routine CreateOfflineRoom(MapNames mapName);
};

} // namespace Halvesk
