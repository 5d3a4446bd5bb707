#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class Text;

/// One read entry of a leaderboard. The store's 64-bit score is cut to 32 bits.
struct LeaderboardEntry {
    std::string PlayerName;
    int PlayerRank = 0;
    std::int32_t PlayerScore = 0;
};

/// One row of a leaderboard's table. Names are shown as they were typed, markup and all.
class EntryView : public Component {
public:
    // Set by the scene. The wave may be absent.
    Ref<Text> Rank;
    Ref<Text> Name;
    Ref<Text> Score;
    Ref<Text> Wave;
    Color NormalColor;
    Color HighlightColor;

    void UpdateEntryView(const std::string& name, int rank, std::int64_t score, bool isLocalPlayer);
    void UpdateEntryView(const std::string& name, int rank, std::int64_t score, int wave, bool isLocalPlayer);
    /// "-" for rank, name and score; the wave keeps its text.
    void ClearEntryView();

private:
    void Paint(const Color& color);
};

} // namespace Halvesk
