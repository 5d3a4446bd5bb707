/*
 * Takes a bot from its start into the tournament's room, one network event at a time. Start names
 * the bot and connects to the region; ConnectedToMaster then asks for the lobby, JoinedLobby for
 * the room, and JoinedRoom loads the tournament's menu level. The handlers are bound in Enabled
 * and so work only while the component is enabled.
 */
#include "devtools/tournament/TournamentTestingBotController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/MapNames.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentMatchClassification.h"

#include <algorithm>

namespace Halvesk {

std::string TournamentTestingBotController::BotName(const std::string& prefix,
                                                    const std::vector<std::string>& arguments) {
    // With the prefix "Bot", the arguments "-botname" "7" give "Bot 7". The switch at the very
    // end, or followed by an empty string, leads to a random number, which two bots can share.
    const auto found = std::ranges::find(arguments, botNameSwitch);
    // A switch without a value counts as no switch.
    const bool hasSuffix =
        found != arguments.end() && std::next(found) != arguments.end() && !std::next(found)->empty();
    const std::string suffix = hasSuffix ? *std::next(found) : std::to_string(Random.Range(1, 100000));
    return prefix + " " + suffix;
}

void TournamentTestingBotController::Enabled() {
    WhileEnabled(Network::OnConnectedToMaster, &TournamentTestingBotController::ConnectedToMaster);
    WhileEnabled(Network::OnJoinedLobby, &TournamentTestingBotController::JoinedLobby);
    WhileEnabled(Network::OnJoinedRoom, &TournamentTestingBotController::JoinedRoom);
}

void TournamentTestingBotController::Start() {
    Log::Info("Connecting to region");
    GameInfoCore::IsBot = true;
    // BotName may draw a new random number at each call, so it is called once; the window's title
    // and the nickname both read the stored name and agree.
    GameInfoCore::SetPlayerName(BotName(namePrefix, Application::Arguments()));
    Application::SetActiveWindowTitle(GameInfoCore::PlayerName());
    Network::ConnectToRegion(EnumName(SettingsUtility::DefaultCloudRegionCode()));
}

void TournamentTestingBotController::ConnectedToMaster() {
    Network::JoinLobby(TournamentHostingController::tournamentLobby);
    Log::Info("Connected to master");
}

void TournamentTestingBotController::JoinedLobby() {
    Log::Info("Joined Lobby: {}", Network::CurrentLobby());
    // Set before the room is requested, so that the bot enters it under its own name.
    Network::SetNickname(GameInfoCore::PlayerName());
    if (Network::CurrentLobby() == TournamentHostingController::tournamentLobby) {
        Log::Info("In good lobby");
        // The result is static and would otherwise carry over from an earlier match into this
        // tournament.
        TournamentLocalMatchResult::matchClassification.reset();
        Network::JoinRoom(TournamentHostingController::tournamentRoomName);
    } else {
        // Any other lobby is left for the tournament's, and joining that one raises OnJoinedLobby
        // again, which then takes the branch above.
        Log::Info("Leaving Lobby");
        Network::LeaveLobby();
        Network::JoinLobby(TournamentHostingController::tournamentLobby);
    }
}

void TournamentTestingBotController::JoinedRoom() {
    Network::LoadLevel(EnumName(MapNames::TournamentMenu));
}

} // namespace Halvesk
