#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class LeaderboardNameGetter;
class LeaderboardViewController;

enum class LeaderboardType { Top = 0, PlayerAround = 1 };

/// The store's side of the points boards: reads the entries that the view shows, and writes the player's result.
class OculusLeaderboardsController : public Component {
public:
    // Set by the scene.
    Ref<LeaderboardNameGetter> leaderboardNameGetter;
    Ref<LeaderboardViewController> leaderboardViewController;

    /// The board's name, fixed when this starts.
    std::string leaderboardAPIName;

    /// Answers go to the view: the top answer as the global top, the other as the rows around the player.
    void GetLeaderboardEntries(LeaderboardType type, int count);
    /// Only a score above 0 is written; the board keeps the better of the player's scores.
    void SetLeaderboardEntry(std::int64_t score);

private:
    void Start() override;
};

} // namespace Halvesk
