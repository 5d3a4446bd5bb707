/*
 * Connects the platform store's scores with the leaderboard view. Start fixes the board's name,
 * and the later reads and writes use it, so they depend on Start having found one. The store
 * answers through callbacks: read answers go on to the view, errors included, while write answers
 * are only logged.
 */
#include "progression/leaderboards/OculusLeaderboardsController.h"

#include "platform/store/Store.h"
#include "platform/system/Log.h"
#include "progression/leaderboards/LeaderboardNameGetter.h"
#include "progression/leaderboards/LeaderboardViewController.h"

namespace Halvesk {

void OculusLeaderboardsController::Start() {
    const std::optional<std::string> name =
        leaderboardNameGetter ? leaderboardNameGetter->GetLeaderboardName() : std::nullopt;
    // Without a name, leaderboardAPIName and the view's IsLeaderboardFound both stay as they were.
    if (!name) {
        Log::Warning("No leaderboard for this map and mode");
        return;
    }
    leaderboardAPIName = *name;
    if (leaderboardViewController) {
        leaderboardViewController->IsLeaderboardFound = true;
    }
}

void OculusLeaderboardsController::GetLeaderboardEntries(LeaderboardType type, int count) {
    // The callback captures copies of the view reference and the name instead of this, so it does
    // not rely on the controller when the answer comes.
    const Ref<LeaderboardViewController> view = leaderboardViewController;
    const std::string board = leaderboardAPIName;
    Store::Current().GetScores(board, count, type == LeaderboardType::Top ? ScoreRange::Top : ScoreRange::AroundUser,
                               [view, type, board](const StoreAnswer<std::vector<StoreScore>>& answer) {
                                   // A player who has no score yet is an ordinary case and is not
                                   // logged, but the view still receives that answer.
                                   if (answer.IsError() && answer.errorCode != Store::UserHasNoScore) {
                                       Log::Warning("Cannot read the leaderboard {}: {}", board, answer.error);
                                   }
                                   if (view) {
                                       view->OnEntries(type, answer);
                                   }
                               });
}

void OculusLeaderboardsController::SetLeaderboardEntry(std::int64_t score) {
    if (score <= 0) {
        return;
    }
    const std::string board = leaderboardAPIName;
    Store::Current().WriteScore(board, score, [board, score](const StoreAnswer<>& answer) {
        if (answer.IsError()) {
            Log::Warning("Cannot write {} points to the leaderboard {}: {}", score, board, answer.error);
        } else {
            Log::Info("Wrote {} points to the leaderboard {}", score, board);
        }
    });
}

} // namespace Halvesk
