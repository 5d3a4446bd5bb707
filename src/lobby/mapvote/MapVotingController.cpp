/*
 * Runs a vote in which clients send option indices to the master, and the master sends back the
 * full list of counts. Opening the window starts the master's countdown at once, while other
 * clients ask for the counts and the remaining time and start when the answer comes. At the end
 * the master writes the winner into the room before it raises the closing events; the others raise
 * them as soon as their own countdown is over. The indices only mean the same map everywhere if
 * mapOptions has the same order on each client.
 */
#include "lobby/mapvote/MapVotingController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "lobby/mapvote/MapThumbnailController.h"
#include "platform/math/Random.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/windows/WindowsTransitionController.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// No honest count comes near this, and sums of such counts cannot overflow.
constexpr int MostVotes = 1000;

} // namespace

void MapVotingController::SetHasVotingStarted(bool hasStarted) {
    // Only the change from false to true opens the window, so receiving the same value again does
    // not restart anything.
    if (hasStarted && !hasVotingStarted) {
        OpenMapVoteWindow();
    }
    hasVotingStarted = hasStarted;
}

void MapVotingController::OpenMapVoteWindow() {
    if (const Ref<WindowsTransitionController> menu = WindowsTransitionController::ActiveController()) {
        menu->CloseAllWindows();
    }
    Log::Banner("Map Voting started");
    MapVoteWindow->SetActive(true);
    // Has to follow the activation: a thumbnail that is enabled with the window makes itself
    // selectable, which would undo its lock.
    for (const Ref<MapThumbnailController>& option : mapOptions) {
        option->InitializeVotingOption();
    }
    ShowCounts();
    if (Network::IsMaster()) {
        StartCountdown();
    } else {
        Call<&MapVotingController::RpcRequestSyncVoting>(To::Master, Network::LocalPlayer()->ActorNumber());
    }
    OnMapVotingOpened();
}

void MapVotingController::Vote(MapNames map) {
    const auto option = std::ranges::find(mapOptions, map, [](const auto& each) { return each->Map()->MapName; });
    if (option != mapOptions.end()) {
        const auto index = static_cast<int>(option - mapOptions.begin());
        // Sent before the two fields change, so that it carries the previous option. Before the
        // first vote that is 0, which still passes the master's range check.
        Call<&MapVotingController::RpcCastVote>(To::Master, index, voted, vote);
        voted = true;
        vote = index;
    }
}

void MapVotingController::DeclareCalls(RemoteCalls<MapVotingController>& calls) {
    calls.Add<&MapVotingController::RpcRequestSyncVoting>("RpcRequestSyncVoting", From::Anyone);
    calls.Add<&MapVotingController::RpcSyncVoting>("RpcSyncVoting", From::Master);
    calls.Add<&MapVotingController::RpcCastVote>("RpcCastVote", From::Anyone);
    calls.Add<&MapVotingController::RpcSyncVotes>("RpcSyncVotes", From::Master);
    calls.Add<&MapVotingController::RPCSetGameMapInfo>("RPCSetGameMapInfo", From::Master);
}

void MapVotingController::Awake() {
    if (mapOptions.empty()) {
        mapOptions = Object().GetAllInChildren<MapThumbnailController>(Inactive::Include);
    }
    // Sized once, here. Lists of counts that arrive with another length are dropped, which keeps
    // votes and mapOptions parallel.
    votes.resize(mapOptions.size());
    // A master that left before it answered would leave this window without a countdown.
    Network::OnMasterSwitched.Add(this, [this] {
        if (MapVoteWindow->IsActiveSelf() && !isCountingDown) {
            Call<&MapVotingController::RpcRequestSyncVoting>(To::Master, Network::LocalPlayer()->ActorNumber());
        }
    });
}

void MapVotingController::Exchange(Stream& stream) {
    stream.Value(hasVotingStarted, this, &MapVotingController::SetHasVotingStarted);
}

void MapVotingController::RpcRequestSyncVoting(Sender sender, int actorNumber) {
    // A client can only ask for itself; the answer goes to the actual sender.
    if (actorNumber == sender.actorNumber) {
        Call<&MapVotingController::RpcSyncVoting>(sender.player, votes, timeUntilChange);
    }
}

void MapVotingController::RpcSyncVoting(std::vector<int> counts, float secondsLeft) {
    if (counts.size() == votes.size()) {
        RpcSyncVotes(std::move(counts));
        // The master's time can shorten this countdown but not lengthen it: with 10 left here, 6
        // from the master gives 6, and 12 leaves 10.
        timeUntilChange = std::min(timeUntilChange, secondsLeft);
        StartCountdown();
    }
}

void MapVotingController::RpcCastVote(Sender sender, int option, bool /*hadVoted*/, int previousOption) {
    if (!Network::IsMaster() || !IsOption(option) || !IsOption(previousOption)) {
        return;
    }
    // The voter's own word on whether it voted before is not taken: each player has one vote, which a later one moves.
    const auto [ballot, isFirst] = ballots.try_emplace(sender.actorNumber, option);
    if (!isFirst) {
        votes[ballot->second] = std::max(votes[ballot->second] - 1, 0);
        ballot->second = option;
    }
    // Cutting the old count to MostVotes before adding means that the result is at most 1001.
    votes[option] = std::min(votes[option], MostVotes) + 1;
    Call<&MapVotingController::RpcSyncVotes>(To::Others, votes);
    // The call above goes to the others only, so the master refreshes its own texts here.
    ShowCounts();
}

void MapVotingController::RpcSyncVotes(std::vector<int> counts) {
    if (counts.size() == votes.size() && std::ranges::all_of(counts, [](int count) { return count >= 0; })) {
        votes = std::move(counts);
        ShowCounts();
    }
}

void MapVotingController::RPCSetGameMapInfo(int option) {
    if (IsOption(option)) {
        GameInfoCore::MapInfo = mapOptions[option]->Map();
    }
}

void MapVotingController::ShowCounts() {
    for (std::size_t index = 0; index < votes.size(); ++index) {
        mapOptions[index]->MapVoteCount()->text = ToText(votes[index]);
    }
}

void MapVotingController::StartCountdown() {
    // A repeated answer from the master starts no second routine. The running one still notices a
    // shortened time, as it reads timeUntilChange on each turn.
    if (!std::exchange(isCountingDown, true)) {
        StartRoutine(CountDown());
    }
}

Routine MapVotingController::CountDown() {
    // From 10 it shows 10 down to 1, a second each, and ends at 0. A fraction is cut off in the
    // text: 6.5 shows 6 and ends at 0.5.
    while (timeUntilChange >= 1) {
        timerText->text =
            LocalizedStringsCore::lbTheNewGameWillStartIn + ": " + ToText(static_cast<int>(timeUntilChange));
        timeUntilChange -= 1;
        co_await Seconds(1);
    }
    if (Network::IsMaster()) {
        co_await ApplyWinner();
    }
    OnStopVoting();
    OnCountingEnded();
}

// Counts of 2, 0, 2 make options 0 and 2 favourites, and one of them is drawn. With no votes at
// all every option has the highest count, 0, so the room is left as it is.
Routine MapVotingController::ApplyWinner() {
    std::vector<int> favourites;
    for (int index = 0; IsOption(index); ++index) {
        if (votes[index] == std::ranges::max(votes)) {
            favourites.push_back(index);
        }
    }
    // A tie between all the options keeps the current map.
    if (favourites.size() < votes.size()) {
        const int winner = Random.Pick(favourites);
        const Map* map = mapOptions[winner]->Map();
        Call<&MapVotingController::RPCSetGameMapInfo>(To::All, winner);
        RoomPropertiesController::SetGameType(map->GameType);
        RoomPropertiesController::SetGameMap(map->MapName);
        RoomPropertiesController::SetMaxPlayers(map->MaximumNumberOfPlayersAllowed);
        // Holds back OnStopVoting and OnCountingEnded on the master until the room reports the new
        // map, so that the next level is not due with the old one.
        co_await Until([map] { return RoomPropertiesController::GetGameMap() == map->MapName; });
    }
    Log::Banner("Map voting finished {} won", ToText(RoomPropertiesController::GetGameMap()));
}

} // namespace Halvesk
