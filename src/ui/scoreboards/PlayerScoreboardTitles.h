#pragma once

#include "ui/scoreboards/Scoreboard.h"

#include <string>

namespace Halvesk {

class Widget;

/// A row of the titles board: a scoreboard row with the player's titles listed below it.
class PlayerScoreboardTitles : public CoopScoreboardEntry {
public:
    static constexpr float rowWidth = 650;

    // Set by the template.
    Ref<Text> title;
    int titleFontSize = 23;
    Ref<Widget> backgroundTransform;

    std::vector<std::string> TitlesWithDescription;

    void UpdateEntry(PlayerControllerCore& player) override;
    /// An empty feat adds nothing.
    void AddGameOverFeats(const std::string& featTitle, const std::string& feat);
    void ClearTitles() { TitlesWithDescription.clear(); }
    void RefreshTitles();
    /// Makes the row as high as its texts need.
    void AdjustView();
    /// The row hangs down this far from its object.
    float Height() const;
    /// The actor number of the player shown; -1 if there is none.
    int GetPlayerOwnerPhotonID() const;

private:
    Ref<PlayerControllerCore> playerObserver;
};

} // namespace Halvesk
