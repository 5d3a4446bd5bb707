#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "progression/leaderboards/EntryView.h"
#include "progression/leaderboards/LocalLeaderboardData.h"

#include <vector>

namespace Halvesk {

/// The first and last of the rows around a player at `index` of `count` rows that `views` views show: half of them
/// above, the rest below, moved whole where the board ends.
struct RivalsWindow {
    int first = 0;
    int last = -1;
};
RivalsWindow RivalsAround(int index, int count, int views);

/// This machine's leaderboard: the best rows, and the rows around the current player when he is not among them.
class LocalLeaderboardView : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> top10Object;
    std::vector<Ref<EntryView>> top10Entries;
    Ref<SceneObject> rivalsObject;
    std::vector<Ref<EntryView>> rivalsEntries;
    /// Where the best rows stand when they are shown alone.
    Ref<SceneObject> Top10LeaderboardPosition;
    Ref<SceneObject> loadingIndicator;

    void ShowLeaderboards(const std::vector<LocalLeaderboardDataRow>& rows);
    void CleanLeaderboardsWindow();
    void ShowLoadingIndicator();

private:
    void Awake() override;
    void ShowTop10Leaderboard(const std::vector<LocalLeaderboardDataRow>& rows);
    void ShowCurrentRivalsLeaderboard(const std::vector<LocalLeaderboardDataRow>& rows);

    Vector3 initialTop10position{};
};

} // namespace Halvesk
