#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Image;

/// In a room of a tournament's match, underlines the places on the board that go on to the next round.
class DeathMatchTournamentScoreboadAdjuster : public Component {
public:
    /// Set by the scene: one under each place, from the top.
    std::vector<Ref<Image>> underlineImages;

    /// One place qualifies in a room for two, two in a larger one.
    void AdjustScoreboard();
    void AdjustScoreboardEntries(int winningPlayers);
    /// Underlines one or two places at random.
    void TestAdjuster();

private:
    void Start() override;
};

} // namespace Halvesk
