/*
 * Finds out whether a player may rejoin, with two requests in a row. CanRejoin stores the region
 * and player, the first answer's body becomes the tournament id of the second request, and the
 * second answer is searched for the player. The result goes out through
 * OnTournamentRejoinInformation, and a failed request or absent Http at either step raises it with
 * false. RequestSaveQualifiedPlayers stands apart from this chain and raises no event.
 */
#include "pvp/tournament/web/RejoinDBController.h"

#include "platform/system/Log.h"
#include "platform/web/Web.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/TournamentWebSettings.h"

#include <array>

namespace Halvesk {
namespace {

// Indexed by the numeric value of GameInfo::awsEndpointType, so the order here has to follow that
// enum.
constexpr std::array<const char*, 3> PathPrefixes{"/prod", "/tournament-stage-qualified", "/dev"};

} // namespace

std::string RejoinDBController::Address(const std::string& pathAndQuery) {
    const auto environment = static_cast<std::size_t>(GameInfo::awsEndpointType);
    const std::string base = TournamentWebSettings::RejoinBaseAddress();
    // The unsigned conversion turns a negative value into a huge one, so this single comparison
    // covers both ends of the table. A value outside it gives an empty address.
    return environment < PathPrefixes.size() ? base + PathPrefixes[environment] + pathAndQuery : "";
}

void RejoinDBController::CanRejoin(const std::string& region, const std::string& playerID) {
    // Both are set before the request goes out, since the answers read them from here: the region
    // for the second request, the id for the final search.
    storedRegion = region;
    localPlayerID = playerID;
    RequestCurrentTournament(region);
}

void RejoinDBController::RequestCurrentTournament(const std::string& region) {
    if (!http) {
        Log::Error("{}: no Http to ask for the running tournament with", Describe());
        OnTournamentRejoinInformation(false);
        return;
    }
    // The request runs on the Http object and can outlast this controller, so the callback holds a
    // Ref and checks it before use.
    http->Get(Address("/findtour?region=" + EscapeUrlValue(region)), [self = Ref(this)](const WebResponse& response) {
        if (self) {
            self->OnCurrentTournament(response);
        }
    });
}

void RejoinDBController::OnCurrentTournament(const WebResponse& response) {
    if (response.IsError()) {
        Log::Error("{}", response.error);
        OnTournamentRejoinInformation(false);
        return;
    }
    // This is an ordinary answer, so it gives false without logging an error. The match is exact,
    // capitals included.
    if (response.body.find("no Tournaments") != std::string::npos) {
        OnTournamentRejoinInformation(false);
        return;
    }
    Log::Info("{}", response.body);
    RequestQualifiedPlayers(storedRegion, response.body);
}

void RejoinDBController::RequestQualifiedPlayers(const std::string& region, const std::string& dt) {
    if (!http) {
        Log::Error("{}: no Http to ask for the qualified players with", Describe());
        OnTournamentRejoinInformation(false);
        return;
    }
    // The id names the tournament and its region: "id:region", each part escaped and the colon as it is.
    const std::string escapedRegion = EscapeUrlValue(region);
    // Region "eu" and id "7" give "/qualified?region=eu&id=7:eu". The colon is added after
    // escaping, because escaping the joined text could change it.
    http->Get(Address("/qualified?region=" + escapedRegion + "&id=" + EscapeUrlValue(dt) + ":" + escapedRegion),
              [self = Ref(this)](const WebResponse& response) {
                  if (self) {
                      self->OnQualifiedPlayers(response);
                  }
              });
}

void RejoinDBController::OnQualifiedPlayers(const WebResponse& response) {
    if (response.IsError()) {
        OnTournamentRejoinInformation(false);
        Log::Error("{}", response.error);
        return;
    }
    Log::Info("{}", response.body);
    // The body is not parsed: the player counts as qualified when the stored id occurs anywhere in
    // its text.
    OnTournamentRejoinInformation(response.body.find(localPlayerID) != std::string::npos);
}

void RejoinDBController::RequestSaveQualifiedPlayers(const std::string& region, const std::string& dt,
                                                     const std::string& players) {
    // The players travel twice, escaped as "rank" in the query and unescaped as the body of the
    // post.
    const std::string url = Address("/addqualified?region=" + EscapeUrlValue(region) + "&id=" + EscapeUrlValue(dt) +
                                    "&rank=" + EscapeUrlValue(players));
    // Checked before the headers with the key are built, so a refused address sends nothing and
    // leaves only a log entry.
    if (!TournamentWebSettings::MayCarryKey(url)) {
        Log::Error("The qualified players are not saved: the key goes only to an https or loopback address, not "
                   "to \"{}\"",
                   url);
        return;
    }
    if (!http) {
        Log::Error("{}: no Http to save the qualified players with", Describe());
        return;
    }
    http->Post(
        url, {{firstHeaderKey, firstHeaderValue}, {xApiHeaderKey, TournamentWebSettings::ApiKey()}}, players,
        [](const WebResponse& response) { Log::Error("{}", response.IsError() ? response.error : response.body); });
}

} // namespace Halvesk
