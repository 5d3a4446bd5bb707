/*
 * Shows the state of the region's next tournament in the menu and takes the player into its room.
 * Two routines feed Update: one picks a tournament from the gathered dates, the other asks whether
 * a running one may be rejoined, and Update turns their flags and the clock into windows and text.
 * A join goes from StartJoining to JoinTournament, which reconnects in the right region and enters
 * the tournament lobby. From there the network's callbacks take over: JoinedLobby asks for the
 * room, and ConnectionLost brings the menu back if the connection fails.
 */
#include "pvp/tournament/entry/BeforeEnrollmentTournamentController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/text/RandomPlayerNameCore.h"
#include "lobby/regions/DisconnectionController.h"
#include "lobby/regions/RegionWindowEnabler.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkPlayer.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/Time.h"
#include "platform/widgets/Text.h"
#include "player/VivePortNameSetter.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/web/RejoinDBController.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <fmt/format.h>

namespace Halvesk {
namespace {

using Clock = TournamentTimeController;

// The network gives its region as a string, so each enumerator's name is compared with it; none
// means that no name matched.
CloudRegionCode RegionOfConnection() {
    const std::string current = Network::CurrentRegion();
    for (const Enumerator<CloudRegionCode>& code : Enumerators<CloudRegionCode>()) {
        if (RegionWindowEnabler::GetNameOfRegion(code.value) == current) {
            return code.value;
        }
    }
    return CloudRegionCode::none;
}

} // namespace

// Negative times count as zero and parts of a second are cut off. For example, 93,784,900 ms
// becomes 93,784 s, which is one day of 86,400 s and 7,384 s more, shown as "1d 02h 03m 04s".
// Taking the days out first keeps the hours below 24.
std::string BeforeEnrollmentTournamentController::FormatCountdown(std::chrono::milliseconds time) {
    using namespace std::chrono;
    const auto whole = duration_cast<seconds>(std::max(time, milliseconds::zero()));
    const auto daysLeft = duration_cast<days>(whole);
    const hh_mm_ss rest(whole - daysLeft);
    return fmt::format("{}d {:02}h {:02}m {:02}s", daysLeft.count(), rest.hours().count(), rest.minutes().count(),
                       rest.seconds().count());
}

void BeforeEnrollmentTournamentController::Enabled() {
    WhileEnabled(Network::OnJoinedLobby, &BeforeEnrollmentTournamentController::JoinedLobby);
    WhileEnabled(Network::OnJoinedRoom, [this] { isAwaitingConnection = false; });
    WhileEnabled(Network::OnDisconnected, &BeforeEnrollmentTournamentController::ConnectionLost);
    // Otherwise the region stays as SetRegionCode left it.
    if (isUsingCurrentRegion) {
        regionCode = RegionOfConnection();
    }
    Show(enrollmentWindow, true);
    Show(disclaimerWindow, false);
    planning = StartRoutine(PlanTournaments());
    if (rejoinDB) {
        // Listening begins before the first question is asked, so that its answer cannot be
        // missed.
        WhileEnabled(rejoinDB->OnTournamentRejoinInformation,
                     &BeforeEnrollmentTournamentController::OnTournamentInformation);
        rejoining = StartRoutine(AskWhetherRejoinIsPossible());
    }
    WhileEnabled(DisconnectionController::OnDisconnection,
                 &BeforeEnrollmentTournamentController::TryJoinTournamentAfterPopUp);
}

void BeforeEnrollmentTournamentController::Disabled() {
    planning.Stop();
    rejoining.Stop();
    Show(disclaimerWindow, false);
    Show(enrollmentWindow, false);
}

void BeforeEnrollmentTournamentController::Update() {
    // The flag has to be asked along with the clock, because nextTournamentDate holds some date
    // even when nothing is planned.
    if (isAnyNextTournamentPlanned && !Clock::IsWaitingForEnrollment()) {
        tournamentStateComponent->text = LocalizedStringsCore::lbJoiningEndsIn;
        const auto left = Clock::GetTimeToEnrollmentEnd();
        tournamentTime->text = FormatCountdown(left);
        Show(rejoinWindow, false);
        Show(joinButton, true);
        if (left <= std::chrono::milliseconds::zero()) {
            // Enrolment is over. From the next frame the player sees the way back in, if he may
            // rejoin, or the notice that nothing is planned, until PlanNextTournament finds
            // another date.
            isAnyNextTournamentPlanned = false;
        }
    } else if (isAnyNextTournamentPlanned) {
        tournamentStateComponent->text = LocalizedStringsCore::lbNextTournamentStartsIn;
        tournamentTime->text = FormatCountdown(Clock::GetTimeToNextTournament());
        Show(joinButton, false);
        Show(rejoinWindow, false);
        Show(enrollmentWindow, true);
        Show(disclaimerWindow, false);
    } else if (canRejoin) {
        Show(disclaimerWindow, false);
        Show(enrollmentWindow, false);
        Show(rejoinWindow, true);
    } else {
        tournamentStateComponent->text = LocalizedStringsCore::lbNoTournamentPlanned;
        tournamentTime->text.clear();
        Show(rejoinWindow, false);
        Show(joinButton, false);
        Show(enrollmentWindow, true);
        Show(disclaimerWindow, false);
    }
    if (isJoiningRoom || join.IsRunning()) {
        // Whatever the clock says, the player sees that he is on his way.
        tournamentStateComponent->text = LocalizedStringsCore::lbConnecting;
    }
}

// Picks the earliest start in this region whose enrolment has not ended, so a tournament that is
// already enrolling stays chosen. With a start at 13:00 and five minutes of enrolment it counts
// until just before 13:05 and is passed over at 13:05 exactly. When nothing fits, the clock keeps
// its old date and only the flag tells the difference.
void BeforeEnrollmentTournamentController::PlanNextTournament() {
    const Time::Date now = Time::UtcNow();
    std::optional<Time::Date> earliest;
    for (const TournamentHostingInfo& info : tournamentDatesGatherer->tournamentHostingInfos) {
        const Time::Date start = info.date.ToDate();
        if (info.IsFor(regionCode) && start + Clock::enrollmentDuration > now && (!earliest || start < *earliest)) {
            earliest = start;
        }
    }
    isAnyNextTournamentPlanned = earliest.has_value();
    if (earliest) {
        Clock::nextTournamentDate = *earliest;
    }
}

// Waits for the first gathered dates, then chooses anew at intervals, which takes in new dates, a
// changed region and enrolments that have run out.
Routine BeforeEnrollmentTournamentController::PlanTournaments() {
    co_await Until(
        [this] { return tournamentDatesGatherer && !tournamentDatesGatherer->tournamentHostingInfos.empty(); });
    for (;;) {
        PlanNextTournament();
        co_await Seconds(secondsDelayOfPlanningRoutine);
    }
}

Routine BeforeEnrollmentTournamentController::AskWhetherRejoinIsPossible() {
    for (;;) {
        rejoinDB->CanRejoin(ToText(regionCode), TournamentLeaderboardController::GetPlayerID());
        co_await Seconds(secondsBetweenRejoinCall);
    }
}

void BeforeEnrollmentTournamentController::ReactOnJoinButtonPressed() {
    if (GameInfoCore::isArcadeBuild && randomPlayerName) {
        const std::string stored = GameInfoCore::PlayerName();
        const Ref<NetworkPlayer> local = Network::LocalPlayer();
        // A random name is given only when neither the stored name nor the network has a real one,
        // so a name the player already uses is kept.
        if ((stored.empty() || stored == "DefaultName") && (!local || local->Nickname().empty())) {
            const std::string nickname = randomPlayerName->GetRandomPlayerNickText();
            VivePortNameSetter::SetVivePortName(nickname);
            Network::SetNickname(nickname);
        }
    }
    tournamentStateComponent->text = LocalizedStringsCore::lbConnecting;
    StartJoining();
}

void BeforeEnrollmentTournamentController::TryJoinTournamentAfterPopUp() {
    // The flag is read and cleared in one step, so one request leads to one join. ConnectionLost
    // raises the same notice that calls this method, and a flag left standing would start another
    // join after each failure.
    if (!std::exchange(shouldJoinTournamentAfterDisconnection, false)) {
        return;
    }
    StartJoining();
}

// The button and the disconnection notice both lead here, and a join already under way is left to
// go on. The application version is set before the routine starts, because the routine makes the
// new connection.
void BeforeEnrollmentTournamentController::StartJoining() {
    if (join.IsRunning()) {
        return;
    }
    Network::Settings().applicationVersion = tournamentPhotonID;
    Show(joiningScreen, true);
    if (const Ref<FadeCameraController> fade = FadeCameraController::Instance()) {
        fade->FadeOutSmooth();
    }
    join = StartRoutine(JoinTournament());
}

Routine BeforeEnrollmentTournamentController::JoinTournament() {
    GameInfoCore::MapInfo = tournamentMap;
    isJoiningRoom = false;
    // The old connection goes first, so that the new one is made with the tournament's version and
    // region. isAwaitingConnection is raised only after this, which keeps ConnectionLost from
    // taking the intended disconnection for a failed join.
    if (Network::IsConnected()) {
        Network::Disconnect();
        co_await Until([] { return !Network::IsConnected(); });
    }
    Network::SetOffline(false);
    const std::string region = RegionWindowEnabler::GetNameOfRegion(regionCode);
    if (Network::CurrentRegion() != region) {
        Network::Settings().fixedRegion = region;
    }
    isAwaitingConnection = true;
    if (!Network::Connect()) {
        ConnectionLost(DisconnectCause::ByClient);
        co_return;
    }
    co_await Until([&region] {
        return Network::CurrentRegion() == region && Network::IsConnectedAndReady() && Network::InLobby();
    });
    // The new connection first arrives in another lobby, which is left before the tournament's is
    // entered. The routine ends with that request; JoinedLobby carries on once the lobby is
    // reached.
    Network::LeaveLobby();
    co_await Until([] { return !Network::InLobby(); });
    Network::JoinLobby(TournamentHostingController::tournamentLobby);
    tournamentStateComponent->text = LocalizedStringsCore::lbConnecting;
}

void BeforeEnrollmentTournamentController::JoinedLobby() {
    Network::SetNickname(GameInfoCore::PlayerName());
    // Other lobbies are reported here too, including the one passed through on the way, and must
    // not lead to the room. isJoiningRoom keeps a repeated report from asking for the room twice.
    if (Network::CurrentLobby() == TournamentHostingController::tournamentLobby && !isJoiningRoom) {
        isJoiningRoom = true;
        Network::JoinRoom(TournamentHostingController::tournamentRoomName);
    }
}

void BeforeEnrollmentTournamentController::ConnectionLost(DisconnectCause cause) {
    // Disconnections outside a join are ignored, and clearing the flag at once lets each attempt
    // be undone only once.
    if (!std::exchange(isAwaitingConnection, false)) {
        return;
    }
    // Without this the player would wait for ever behind a black view.
    Log::Warning("The way into the tournament lost its connection: {}", EnumName(cause));
    join.Stop();
    isJoiningRoom = false;
    Show(disclaimerWindow, false);
    Show(enrollmentWindow, true);
    Show(joiningScreen, false);
    if (const Ref<FadeCameraController> fade = FadeCameraController::Instance()) {
        fade->FadeInSmooth();
    }
    DisconnectionController::OnDisconnection();
}

// Update asks for the same states frame after frame, so SetActive is called only on a change. An
// object the scene has not set is passed over.
void BeforeEnrollmentTournamentController::Show(const Ref<SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

} // namespace Halvesk
