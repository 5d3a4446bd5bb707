/*
 * Writes the tournament's clock and state to text labels every frame. Update asks
 * TournamentTimeController which phase holds and how long it still lasts, then reads the state
 * from TournamentGameStateController independently, so a tester can compare the two.
 */
#include "devtools/tournament/TournamentDebugTimers.h"

#include "platform/system/DateTime.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentTimeController.h"

#include <fmt/format.h>

namespace Halvesk {
namespace {

void Show(const Ref<Text>& label, std::string text) {
    // A label that the scene leaves unset is skipped, and the others still get their text.
    if (label) {
        label->text = std::move(text);
    }
}

/// [-][d.]hh:mm:ss.fffffff, as a span of time is written.
std::string SpanText(TournamentTimeController::Span span) {
    return TimeSpan::FromMilliseconds(static_cast<double>(span.count())).ToString();
}

} // namespace

void TournamentDebugTimers::Update() {
    using Clock = TournamentTimeController;
    statusSet = false;
    Show(timeSincePlaymodeEntered, fmt::format("{:.3f}", Time::Now()));
    const bool phases[] = {Clock::IsDuringEnrollment(), Clock::IsDuringPreparation(), Clock::IsDuringGame()};
    const char* names[] = {"Enrollment", "Preparation", "Games in progress"};
    for (int phase = 0; phase < 3; ++phase) {
        // When no phase holds, the labels for the phase and its time keep their last text.
        if (!phases[phase]) {
            continue;
        }
        // statusSet means that a phase was already shown in this frame. If Enrollment and
        // Preparation both hold, the error is logged and Preparation, the later one, stays on the
        // labels.
        if (statusSet) {
            Log::Error("TournamentTimeController reports multiple tournament states true! Enrolmt: {} Prep: {} "
                       "Game: {} At time: {}",
                       ToText(phases[0]), ToText(phases[1]), ToText(phases[2]), Time::Now());
        }
        Show(timeControllerState, names[phase]);
        if (phase < 2) {
            const Clock::Span left = phase == 0 ? Clock::GetTimeToEnrollmentEnd() : Clock::GetTimeToPreparationEnd();
            Show(timer, SpanText(left));
            // This label counts in seconds, whatever its name: 90500 milliseconds left show as
            // 90.5.
            Show(milisecondTimer, fmt::format("{}", std::chrono::duration<double>(left).count()));
        } else {
            Show(timer, "-");
            Show(milisecondTimer, "-");
        }
        statusSet = true;
    }
    Show(stateControllerState, std::string(EnumName(TournamentGameStateController::TournamentGameState())));
}

} // namespace Halvesk
