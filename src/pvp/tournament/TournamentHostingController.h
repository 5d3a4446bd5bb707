#pragma once

namespace Halvesk {

/// Where a tournament meets: the room "Tournament" in the lobby "Tournament", whose master is the host.
struct TournamentHostingController {
    static constexpr const char* tournamentRoomName = "Tournament";
    static constexpr const char* tournamentLobbyName = "Tournament";
    /// The lobby in which the tournament room and its match rooms are listed.
    static constexpr const char* tournamentLobby = tournamentLobbyName;
};

} // namespace Halvesk
