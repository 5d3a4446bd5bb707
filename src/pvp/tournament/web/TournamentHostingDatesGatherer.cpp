/*
 * Asks the tournament service for its schedule in an endless loop and keeps the result as a list,
 * and separately tells the service when a hosted tournament has finished. An answer passes from
 * PlanTournaments through OnScheduleAnswered to TakeSchedule, which parses it into region slots,
 * drops the slots without a date and converts the others. The list is replaced and its event
 * raised after the whole answer has converted, so a listener finds the new list in place. The
 * finish request shares nothing with the gatherer but the settings and the kind of Http component.
 */
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"

#include "platform/storage/Data.h"
#include "platform/system/EnumNames.h"
#include "platform/system/FatalError.h"
#include "platform/system/Log.h"
#include "platform/web/Web.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/TournamentWebSettings.h"

namespace Halvesk {
namespace {

TournamentDateDTO ReadSlot(const Data& answer, const char* name) {
    TournamentDateDTO slot;
    // A missing slot comes back with timestamp 0, which AllDatesDTOs later leaves out, so the
    // service may omit a region.
    if (!answer.Has(name)) {
        return slot;
    }
    const Data data = answer[name];
    data.Fields();
    if (data.Has("id")) {
        slot.id = data["id"].String();
    }
    if (data.Has("timestamp")) {
        slot.timestamp = data["timestamp"].Int64();
    }
    if (data.Has("region")) {
        slot.region = data["region"].String();
    }
    return slot;
}

} // namespace

// A FatalError from the parse or from a slot ends here as a logged line and an empty result. One
// malformed slot thus rejects the whole answer, and the caller never sees a half-filled schedule.
std::optional<TournamentDatesDTO> TournamentDatesDTO::FromJson(const std::string& json) {
    try {
        const Data answer = Data::Parse(json, "the tournament schedule");
        answer.Fields();
        return TournamentDatesDTO{.eu = ReadSlot(answer, "eu"),
                                  .us = ReadSlot(answer, "us"),
                                  .asia = ReadSlot(answer, "asia"),
                                  .all = ReadSlot(answer, "all")};
    } catch (const FatalError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

std::vector<TournamentDateDTO> TournamentDatesDTO::AllDatesDTOs() const {
    std::vector<TournamentDateDTO> dates;
    for (const TournamentDateDTO* slot : {&eu, &us, &asia, &all}) {
        if (slot->timestamp != 0) {
            dates.push_back(*slot);
        }
    }
    return dates;
}

std::optional<TournamentHostingInfo> TournamentHostingInfo::FromDTO(const TournamentDateDTO& dto) {
    const std::optional<DateTime> date = UnixTimestampConverter::FromUnixTimestamp(dto.timestamp);
    if (!date) {
        return std::nullopt;
    }
    // For the region "all", ParseEnum finds no code, so regionCode becomes asia and
    // isAvailableOnAllRegions becomes true. IsFor tests that flag first, and the asia placeholder
    // then has no effect on its answer.
    return TournamentHostingInfo{
        .date = *date,
        .regionCode = ParseEnum<CloudRegionCode>(dto.region).value_or(CloudRegionCode::asia),
        .isAvailableOnAllRegions = dto.region == TournamentHostingDatesGatherer::regionCodeForAllRegions,
        .id = dto.id,
    };
}

void TournamentHostingDatesGatherer::Start() {
    StartRoutine(PlanTournaments());
}

// The wait follows the sending of a request, not its answer. A failed request or a missing Http is
// therefore tried again after the same 3600 seconds, with no quicker retry.
Routine TournamentHostingDatesGatherer::PlanTournaments() {
    for (;;) {
        if (http) {
            http->Get(TournamentWebSettings::BaseAddress() + "/tournaments/coming",
                      [self = Ref(this)](const WebResponse& response) {
                          // The answer can arrive after this object has gone, so the captured
                          // reference is tested before it is used.
                          if (self) {
                              self->OnScheduleAnswered(response);
                          }
                      });
        } else {
            Log::Error("{}: no Http to ask for the tournament schedule with", Describe());
        }
        co_await RealSeconds(secondsDelayOfRefreshingTouenamentPlan);
    }
}

void TournamentHostingDatesGatherer::OnScheduleAnswered(const WebResponse& response) {
    if (response.IsError()) {
        Log::Error("TournamentHostingDatesGatherer request finish with error: {}", response.error);
        return;
    }
    Log::Info("{}", response.body);
    TakeSchedule(response.body);
}

void TournamentHostingDatesGatherer::TakeSchedule(const std::string& body) {
    // FromJson has already logged why a body could not be read, so this returns quietly and raises
    // no event.
    const std::optional<TournamentDatesDTO> dates = TournamentDatesDTO::FromJson(body);
    if (!dates) {
        return;
    }
    // Every entry is converted before the old list goes, so that one bad date leaves the schedule as it was.
    std::vector<TournamentHostingInfo> infos;
    for (const TournamentDateDTO& dto : dates->AllDatesDTOs()) {
        const std::optional<TournamentHostingInfo> info = TournamentHostingInfo::FromDTO(dto);
        if (!info) {
            Log::Error("The tournament {} starts at {}, which is no date of the years 1 to 9999", dto.id,
                       dto.timestamp);
            return;
        }
        infos.push_back(*info);
    }
    // An answer without any dated slot also gets here, and it empties the list and raises the
    // event.
    tournamentHostingInfos = std::move(infos);
    OnTournamentDatesGathered();
}

void TournamentVirtualMachineShutdownController::ShutdownVirtualMachine(const std::string& tournamentId) {
    Log::Info("Shutdown virtual machine for tournament id: {}", tournamentId);
    const std::string url =
        TournamentWebSettings::BaseAddress() + "/tournaments/" + EscapeUrlValue(tournamentId) + "/finish";
    // The check is on the finished URL and comes before ApiKey is read into a header. With an
    // empty base address the URL starts with "/tournaments/", which has no scheme, so it is
    // refused here too.
    if (!TournamentWebSettings::MayCarryKey(url)) {
        Log::Error("Shutdown virtual machine request response error received: the key goes only to an https or "
                   "loopback address, not to \"{}\"",
                   url);
        return;
    }
    if (!http) {
        Log::Error("{}: no Http to send the finish with", Describe());
        return;
    }
    // The lambda captures nothing and only logs, so the answer may come after this component is
    // gone.
    http->Put(url, {{xApiHeaderKey, TournamentWebSettings::ApiKey()}}, shutdownRequestJson,
              [](const WebResponse& response) {
                  if (response.error.empty()) {
                      Log::Info("Shutdown virtual machine request response received: {}", response.body);
                  } else {
                      Log::Info("Shutdown virtual machine request response error received: {}", response.error);
                  }
              });
}

} // namespace Halvesk
