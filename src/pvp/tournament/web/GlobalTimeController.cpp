/*
 * Requests the configured web clock address and passes on the time from the answer's "date"
 * header. The static GetCurrentGlobalTimeAsync runs AskTheTime on the instance registered by
 * Awake, so a controller has to wake before the first call.
 */
#include "pvp/tournament/web/GlobalTimeController.h"

#include "platform/system/Log.h"
#include "platform/web/Web.h"
#include "pvp/tournament/web/TournamentWebSettings.h"

namespace Halvesk {

void GlobalTimeController::Awake() {
    if (!instance) {
        instance = this;
    }
}

void GlobalTimeController::GetCurrentGlobalTimeAsync(OnTimeReceived onTimeReceived) {
    if (!instance) {
        Log::Error("The web clock was asked for the time, but no scene has one");
        return;
    }
    instance->StartRoutine(instance->AskTheTime(std::move(onTimeReceived)));
}

Routine GlobalTimeController::AskTheTime(OnTimeReceived onTimeReceived) {
    // Held by the routine across the wait, which keeps valid both the lambda's reference and the
    // response read afterwards.
    const std::shared_ptr<WebTransfer> transfer =
        Web::Start({.method = WebMethod::Get, .url = TournamentWebSettings::Current().webClock});
    co_await Until([&transfer] { return transfer->IsDone(); });
    const WebResponse& response = transfer->Response();
    if (response.isNetworkError) {
        onTimeReceived(DateTime::UtcNow());
        co_return;
    }
    // An error status is an answer too, with the server's date.
    const std::optional<std::string> header = response.Header("date");
    // A missing header and an unparsable one both end as nullopt.
    if (const std::optional<DateTime> date = header ? HttpDate::Parse(*header) : std::nullopt) {
        onTimeReceived(*date);
    }
}

} // namespace Halvesk
