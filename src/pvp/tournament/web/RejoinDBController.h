#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class Http;
struct WebResponse;

/// The client of the small database of who is qualified in a region's running tournament, so that a player who
/// dropped out can come back.
class RejoinDBController : public Component {
public:
    static constexpr const char* firstHeaderKey = "Content-Type";
    static constexpr const char* firstHeaderValue = "application/json";
    static constexpr const char* xApiHeaderKey = "x-api-key";

    // Set by the scene.
    Ref<Http> http;

    /// Of the latest CanRejoin, which every answer still on its way uses.
    std::string storedRegion;
    std::string localPlayerID;
    /// Whether the local player may rejoin: once for every CanRejoin.
    Event<bool> OnTournamentRejoinInformation;

    /// `region` is a region code's name.
    void CanRejoin(const std::string& region, const std::string& playerID);
    void RequestCurrentTournament(const std::string& region);
    /// `dt` is the tournament's id.
    void RequestQualifiedPlayers(const std::string& region, const std::string& dt);
    /// `players` is the qualified players' persistent ids one after another.
    void RequestSaveQualifiedPlayers(const std::string& region, const std::string& dt, const std::string& players);

    /// The database's address for the environment in force, with its prefix, then the path and the query.
    static std::string Address(const std::string& pathAndQuery);

private:
    void OnCurrentTournament(const WebResponse& response);
    void OnQualifiedPlayers(const WebResponse& response);
};

} // namespace Halvesk
