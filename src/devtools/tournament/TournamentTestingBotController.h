#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Halvesk {

/// A practice participant for filling a tournament: it connects to the saved region, enters the tournament's lobby
/// and joins its room as a player would, under the build's name prefix and the number that follows "-botname".
class TournamentTestingBotController : public Component {
public:
    static constexpr const char* botNameSwitch = "-botname";

    /// The build's prefix of bot names; set by the scene.
    std::string namePrefix;

    /// The prefix, a blank and the switch's value, or a random number from 1 to 99999 without it.
    static std::string BotName(const std::string& prefix, const std::vector<std::string>& arguments);

private:
    void Enabled() override;
    void Start() override;

    void ConnectedToMaster();
    void JoinedLobby();
    void JoinedRoom();
};

} // namespace Halvesk
