#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class MapVotingController;

/// Opens the vote for the next map when a deathmatch's results have been read, except in a tournament's rooms.
class MapVotingControllerDeathmatchCaller : public Component {
public:
    Ref<MapVotingController> mapVotingController;

private:
    void Awake() override;
    void Enabled() override;

    void OpenMapVote();
};

} // namespace Halvesk
