#pragma once

#include "platform/scene/Component.h"
#include "pvp/tournament/TournamentPlayer.h"

#include <string>
#include <vector>

namespace Halvesk {

/// For testers, from a development scene's buttons: the tournament client's record of a hosted tournament, and its
/// request for the last finalists.
class AWSTournmentLeaderboardsTester : public Component {
public:
    static constexpr const char* sampleEpochTimestamp = "1798560000";
    static constexpr const char* sampleTournamentId = "1798560000:eu";

    /// The samples set in TestSaving.
    const std::vector<TournamentPlayerRef>& SamplePlayers() const { return samplePlayers; }

    /// Sets the hosted tournament's id and start to the samples, with two sample players; sends nothing.
    void TestSaving();
    /// Asks for the finalists of eu, and logs their names.
    void TestGetting();

private:
    std::vector<TournamentPlayerRef> samplePlayers;
};

/// For testers, when its scene starts: the JSON of a leaderboard upload of two sample entries.
class REVozaLeaderboardTester : public Component {
private:
    void Start() override;
};

} // namespace Halvesk
