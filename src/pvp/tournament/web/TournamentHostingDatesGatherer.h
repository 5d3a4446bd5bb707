#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/scene/Component.h"
#include "platform/system/DateTime.h"
#include "pvp/tournament/web/UnixTimestampConverter.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvesk {

class Http;
struct WebResponse;

/// One region's next tournament in the service's schedule.
struct TournamentDateDTO {
    std::string id;
    /// The start, in Unix seconds; 0 for a region without one.
    std::int64_t timestamp = 0;
    /// A region code's name, or "all".
    std::string region;
};

struct TournamentDatesDTO {
    TournamentDateDTO eu;
    TournamentDateDTO us;
    TournamentDateDTO asia;
    TournamentDateDTO all;

    /// Nothing unless the text is a JSON object whose slots are as the service writes them.
    static std::optional<TournamentDatesDTO> FromJson(const std::string& json);
    /// eu, us, asia, all, without those whose timestamp is 0.
    std::vector<TournamentDateDTO> AllDatesDTOs() const;
};

/// A planned tournament.
struct TournamentHostingInfo {
    /// UTC.
    DateTime date;
    /// All zero.
    CustomDateTime dateForJson;
    /// asia when the region is no region code's name, as "all" is not.
    CloudRegionCode regionCode = CloudRegionCode::asia;
    bool isAvailableOnAllRegions = false;
    std::string id;

    /// Nothing when the date lies outside the years 1 to 9999.
    static std::optional<TournamentHostingInfo> FromDTO(const TournamentDateDTO& dto);
    /// It is one of that region's, or open to all.
    bool IsFor(CloudRegionCode region) const { return isAvailableOnAllRegions || regionCode == region; }
};

/// Keeps the service's schedule of coming tournaments: fetched at the start and every hour while the object is
/// active.
class TournamentHostingDatesGatherer : public Component {
public:
    static constexpr int secondsDelayOfRefreshingTouenamentPlan = 3600;
    static constexpr const char* regionCodeForAllRegions = "all";

    // Set by the scene.
    Ref<Http> http;

    /// Replaced whole by each answer that can be read.
    std::vector<TournamentHostingInfo> tournamentHostingInfos;
    /// After each such answer.
    Event<> OnTournamentDatesGathered;

    /// Reads an answer's body; a body that cannot be read leaves everything as it was.
    void TakeSchedule(const std::string& body);

private:
    void Start() override;

    Routine PlanTournaments();
    void OnScheduleAnswered(const WebResponse& response);
};

/// Tells the service that the hosted tournament is over, so that it can shut down the machine that ran it.
class TournamentVirtualMachineShutdownController : public Component {
public:
    static constexpr const char* xApiHeaderKey = "x-api-key";
    static constexpr const char* shutdownRequestJson = ".";

    // Set by the scene.
    Ref<Http> http;

    void ShutdownVirtualMachine(const std::string& tournamentId);
};

} // namespace Halvesk
