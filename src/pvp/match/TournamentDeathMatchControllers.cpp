/*
 * Runs a tournament match from its automatic start to the way back to the tournament room. One
 * component retries until the countdown is under way or started, and a client that joins asks the
 * master for the time left. The other reacts to the end of the game by copying the board's rows
 * into the local match classification. After the results have been shown it leaves the room, and
 * the network events then carry it through the lobby into the tournament room.
 */
#include "pvp/match/TournamentDeathMatchControllers.h"

#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/time/Timer.h"
#include "platform/system/Log.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentMatchClassification.h"
#include "pvp/tournament/TournamentTimetable.h"

namespace Halvesk {

void TournamentDeathMatchAutostarter::DeclareCalls(RemoteCalls<TournamentDeathMatchAutostarter>& calls) {
    calls.Add<&TournamentDeathMatchAutostarter::RPCRequestTimeToStartGame>("RPCRequestTimeToStartGame", From::Anyone);
    // Only the master's countdown counts.
    calls.Add<&TournamentDeathMatchAutostarter::RPCSynchronizeCountdownToGameStart>(
        "RPCSynchronizeCountdownToGameStart", From::Master);
}

void TournamentDeathMatchAutostarter::Awake() {
    if (TournamentRoomPropertiesController::IsInTournamentRoom() && deathMatchGameTimeController) {
        // A round's match is shorter than an ordinary one, so that it fits the round's game window.
        deathMatchGameTimeController->fullGameTime = TournamentTimetable::Current().matchMinutes;
    }
    // The master has the countdown itself, so only the others ask. They pass their own player
    // because the master compares it with the sender.
    if (Network::InRoom() && !Network::IsMaster()) {
        Log::Info("Client sent time sync request");
        Call<&TournamentDeathMatchAutostarter::RPCRequestTimeToStartGame>(To::Master, Network::LocalPlayer());
    }
}

void TournamentDeathMatchAutostarter::Start() {
    StartRoutine(TryToStart());
}

Routine TournamentDeathMatchAutostarter::TryToStart() {
    for (;;) {
        Log::Info("Tournament match start routine runs");
        co_await Seconds(retryTime);
        // This test comes after the wait, so each pass sees the state as it is then. With a
        // retryTime of 2, the first attempt comes about two seconds after Start; on the master the
        // next pass finds hasStarted set and ends the routine. Other clients keep looping until
        // their timer counts or the flag reaches them.
        if ((timerToStartTheGame && timerToStartTheGame->IsCounting()) ||
            !TournamentRoomPropertiesController::IsInTournamentRoom() || hasStarted) {
            Log::Info("Stopped trying to start timer");
            co_return;
        }
        Log::Info("Hiding the start button");
        if (startButton) {
            startButton->SetActive(false);
        }
        if (Network::IsMaster()) {
            Log::Info("Master client starting countdown");
            if (const Ref<DeathMatchController> match = DeathMatchController::Instance()) {
                match->StartMatchCountdown();
            }
            // Streamed to the others by Exchange, so a client that takes over as master later
            // finds it set and does not start a second countdown.
            SetHasStarted(true);
        }
    }
}

void TournamentDeathMatchAutostarter::RPCRequestTimeToStartGame(Sender sender, Ref<NetworkPlayer> player) {
    // The answer goes to whoever asked.
    if (Network::IsMaster() && sender.player && player == sender.player) {
        StartRoutine(AnswerWhenCounting(player));
    }
}

Routine TournamentDeathMatchAutostarter::AnswerWhenCounting(Ref<NetworkPlayer> player) {
    // A request can arrive before the countdown runs, when there is no useful time to send yet.
    // Without a timer the wait ends at once.
    co_await Until([this] { return !timerToStartTheGame || timerToStartTheGame->IsCounting(); });
    // The asker may have left during the wait, so this has to be tested after it. The time is also
    // read only now, to be as fresh as possible when sent.
    if (!player || player->HasLeft() || !deathMatchGameTimeController) {
        co_return;
    }
    const float left = deathMatchGameTimeController->GetPreciseTimeToGameStart();
    Log::Info("Master sends synced time: {} at time: {}", left, Time::Now());
    Call<&TournamentDeathMatchAutostarter::RPCSynchronizeCountdownToGameStart>(player, left);
}

void TournamentDeathMatchAutostarter::RPCSynchronizeCountdownToGameStart(float time) {
    Log::Info("Client received synced time: {} at time: {}", time, Time::Now());
    if (deathMatchGameTimeController) {
        deathMatchGameTimeController->SynchronizeTimeToGameStart(time);
    }
}

void TournamentDeathMatchAutostarter::Exchange(Stream& stream) {
    stream.Value(hasStarted, this, &TournamentDeathMatchAutostarter::SetHasStarted);
}

void TournamentDeathMatchController::Awake() {
    DeathMatchGameTimeController::OnResultsAfterGameFinished.Add(this, &TournamentDeathMatchController::LeaveRoom);
    DeathMatchController::OnGameFinished.Add(this, &TournamentDeathMatchController::TournamentResult);
}

void TournamentDeathMatchController::Enabled() {
    WhileEnabled(Network::OnLeftRoom, &TournamentDeathMatchController::RoomLeft);
    WhileEnabled(Network::OnJoinedLobby, &TournamentDeathMatchController::LobbyJoined);
}

void TournamentDeathMatchController::TournamentResult() {
    if (!scoreboard) {
        return;
    }
    // A room for three or more sends two players on, a smaller one sends one. In a room for four,
    // places 0 and 1 give 1 <= 2 and 2 <= 2 and qualify, while place 2 gives 3 <= 2 and does not.
    const int qualifyingPlaces = Network::InRoom() && Network::CurrentRoom()->MaxPlayers() >= 3 ? 2 : 1;
    std::vector<TournamentPlayerResult> board;
    std::string line;
    for (const Ref<ScoreboardEntryDeathMatch>& entry : scoreboard->scoreboardEntries) {
        if (!entry || !entry->IsActive()) {
            continue;
        }
        const TournamentPlayerResult& shown = entry->tournamentPlayerResult;
        // Counts the rows taken so far, not the row's index, so a hidden or missing row does not
        // use up a place.
        const int place = static_cast<int>(board.size());
        board.push_back(TournamentPlayerResult::Of(shown.persistentPlayerID, shown.hits, shown.deaths,
                                                   shown.orderOfLastHit, place + 1 <= qualifyingPlaces));
        line += std::to_string(place) + " Name: " + entry->Object().name +
                " score: " + (entry->hits ? entry->hits->text : "") + " " + (entry->deaths ? entry->deaths->text : "");
    }
    Log::Info("Game result: {} at time: {}", line, Time::Now());
    if (!TournamentLocalMatchResult::matchClassification) {
        return;
    }
    // Results are matched by persistent ID. A classified player who is not on the board keeps the
    // entry he had.
    for (TournamentPlayerResult& entry : TournamentLocalMatchResult::matchClassification->playersResults) {
        const auto found =
            std::ranges::find(board, entry.persistentPlayerID, &TournamentPlayerResult::persistentPlayerID);
        if (found != board.end()) {
            entry = *found;
        }
    }
}

void TournamentDeathMatchController::LeaveRoom() {
    if (!TournamentRoomPropertiesController::IsInTournamentRoom()) {
        return;
    }
    Log::Info("Player leaving game: {} at time: {}", Network::LocalPlayer()->Describe(), Time::Now());
    // Must be set before leaving, since RoomLeft and LobbyJoined act only when it is. Leaving a
    // room in any other way does not lead to the tournament lobby from here.
    isLeavingTournamentMatch = true;
    Network::LeaveRoom();
}

void TournamentDeathMatchController::RoomLeft() {
    if (isLeavingTournamentMatch) {
        StartRoutine(JoinTournamentLobby());
    }
}

Routine TournamentDeathMatchController::JoinTournamentLobby() {
    // Having left the room is not enough for joining a lobby; the network has to report Ready
    // first.
    co_await Until([] { return Network::State() == NetworkState::Ready; });
    Network::JoinLobby(TournamentHostingController::tournamentLobby);
}

void TournamentDeathMatchController::LobbyJoined() {
    Log::Info("Player joined lobby: {}at time: {}", Network::CurrentLobby(), Time::Now());
    // Last step of the way back: only a lobby reached after LeaveRoom leads on into the tournament
    // room.
    if (isLeavingTournamentMatch) {
        Network::JoinRoom(TournamentHostingController::tournamentRoomName);
    }
}

} // namespace Halvesk
