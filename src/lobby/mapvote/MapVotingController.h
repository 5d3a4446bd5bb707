#pragma once

#include "foundation/maps/MapNames.h"
#include "platform/network/NetworkedComponent.h"

#include <map>

namespace Halvesk {

class MapThumbnailController;
class Text;

/// The vote for the next map at the end of an online match. The master counts, draws among the favourites and writes
/// the winner into the room; every client counts down by itself.
class MapVotingController : public NetworkedComponent {
public:
    static inline Event<> OnMapVotingOpened;
    /// This client's countdown is over: everything lets go of its networked objects.
    static inline Event<> OnStopVoting;
    /// Right after OnStopVoting: the next level is due.
    static inline Event<> OnCountingEnded;
    /// For a window that closes without a next level. The vote itself always ends in one.
    static inline Event<> OnMapVotingClosed;

    // Set by the scene.
    /// An option travels as its index. Left empty, it is every thumbnail below this object.
    std::vector<Ref<MapThumbnailController>> mapOptions;
    Ref<Text> timerText;
    /// In seconds; it is counted down.
    float timeUntilChange = 10;
    Ref<SceneObject> MapVoteWindow;

    bool HasVotingStarted() const { return hasVotingStarted; }
    /// Turning it on opens the vote; the master's stream then opens it for everybody.
    void SetHasVotingStarted(bool hasStarted);
    void OpenMapVoteWindow();
    /// Casts this player's vote, or moves it.
    void Vote(MapNames map);

    static void DeclareCalls(RemoteCalls<MapVotingController>& calls);

private:
    void Awake() override;
    void Exchange(Stream& stream) override;

    void RpcRequestSyncVoting(Sender sender, int actorNumber);
    void RpcSyncVoting(std::vector<int> counts, float secondsLeft);
    void RpcCastVote(Sender sender, int option, bool hadVoted, int previousOption);
    void RpcSyncVotes(std::vector<int> counts);
    void RPCSetGameMapInfo(int option);

    bool IsOption(int index) const { return index >= 0 && index < std::ssize(mapOptions); }
    void ShowCounts();
    void StartCountdown();
    Routine CountDown();
    Routine ApplyWinner();

    /// One count for each option.
    std::vector<int> votes;
    /// On the master: the option that each player, by actor number, last voted for.
    std::map<int, int> ballots;
    bool voted = false;
    int vote = 0;
    bool hasVotingStarted = false;
    bool isCountingDown = false;
};

} // namespace Halvesk
