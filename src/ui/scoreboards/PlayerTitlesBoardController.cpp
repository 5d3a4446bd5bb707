/*
 * Fills the rows by score, then gives each row the feats of the player it shows. Both public calls
 * end in ShowFeats, which rebuilds from the stored feats, so players and feats may arrive in
 * either order.
 */
#include "ui/scoreboards/PlayerTitlesBoardController.h"

#include "ui/scoreboards/PlayerScoreboardTitles.h"

namespace Halvesk {

void PlayerTitlesBoardController::RefreshScoreboard() {
    FillRowsByScore({playerScoreboardTitlesEntries.begin(), playerScoreboardTitlesEntries.end()});
    ShowFeats();
}

void PlayerTitlesBoardController::AddGameOverFeats(const std::vector<GameOverStatsPlayerFeat>& feats) {
    playerFeats = feats;
    ShowFeats();
}

void PlayerTitlesBoardController::ShowFeats() {
    for (const Ref<PlayerScoreboardTitles>& row : playerScoreboardTitlesEntries) {
        row->ClearTitles();
        for (const GameOverStatsPlayerFeat& feat : playerFeats) {
            // Matched anew each time, because a change in the ranking can put another player in
            // the row.
            if (feat.PhotonID == row->GetPlayerOwnerPhotonID()) {
                row->AddGameOverFeats(feat.GetTitle(), feat.GetFormattedDescription());
            }
        }
        row->RefreshTitles();
    }
    StackRows();
}

void PlayerTitlesBoardController::StackRows() {
    constexpr float RowGap = 6;

    float height = headerHeight;
    for (const Ref<PlayerScoreboardTitles>& row : playerScoreboardTitlesEntries) {
        row->Object().SetLocalPosition({0, -height, 0});
        // A hidden row takes no room. With a header of 50 and two rows of 80, the rows sit at -50
        // and -136 and the height ends at 222.
        height += row->Object().IsActiveSelf() ? row->Height() + RowGap : 0;
    }
    // The smaller ratio fits both ways: a room of 1300 by 400 with that height gives min(2, 1.8).
    rowsParent->SetLocalScale(std::min(room.x / PlayerScoreboardTitles::rowWidth, room.y / height));
}

} // namespace Halvesk
