/*
 * Checks which leaderboard entries are shown around the local player and what the board displays
 * once an answer arrives. One test calls the range calculation on its own. The other builds a
 * board out of row, text and mark objects, hands entries to the controller's static
 * OnResponseAcquired, and reads the names, active flags and position back from the view. The
 * view's fields have to be filled before its object is activated again, which the fixture does
 * ahead of the test body.
 */
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"
#include "pvp/tournament/entry/TournamentEntryWindows.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;

TEST(TournamentRivalsTest, TheRivalsAroundThePlayerFillTheBoardFromItsTop) {
    struct Case {
        int rows, count, local, first, last;
    };
    // Both ends of the range are counted in. With 6 rows and 20 entries the range keeps its full
    // length at the edges: index 0 gives 0 to 5 and index 19 gives 14 to 19. In the middle, index
    // 10 gives 7 to 12, three entries before the player and two after. With only 3 entries the
    // range stops at index 2.
    for (const Case& c : {Case{6, 20, 0, 0, 5}, Case{6, 20, 19, 14, 19}, Case{6, 20, 10, 7, 12}, Case{5, 20, 10, 8, 11},
                          Case{6, 3, 1, 0, 2}, Case{4, 1, 0, 0, 0}}) {
        EXPECT_EQ(AWSTournamentLeaderboardView::RivalsAround(c.rows, c.count, c.local), std::pair(c.first, c.last))
            << c.rows << " rows, the player at " << c.local << " of " << c.count;
    }
}

class TournamentRivalsBoardTest : public SceneTest {
protected:
    TournamentRivalsBoardTest() {
        view.top10Object = NewObject("Top ten");
        view.rivalsObject = NewObject("Rivals");
        // Lies away from the origin, so a top ten that was moved can be told from one left in
        // place.
        view.Top10LeaderboardPosition = NewObject("Alone", {4, 0, 0});
        view.top10Entries = Rows(*view.top10Object, 3);
        view.rivalsEntries = Rows(*view.rivalsObject, 4);
        // The view was added by its member initializer, before this body filled its fields.
        // Switching the object off and on activates the view again with the fields in place.
        view.Object().SetActive(false);
        view.Object().SetActive(true);
        StepFrames();
    }

    static std::vector<Ref<TournamentTopPlayerSpot>> Rows(SceneObject& parent, int count) {
        std::vector<Ref<TournamentTopPlayerSpot>> rows;
        for (int i = 0; i < count; ++i) {
            SceneObject& object = parent.AddChild("Row");
            auto& row = object.Add<TournamentTopPlayerSpot>();
            for (Ref<Text>* text : {&row.rankSpot, &row.playerNameSpot, &row.playerStageSpot, &row.playerKillsSpot,
                                    &row.playerDeathsSpot}) {
                *text = object.AddChild("Text").Add<Text>();
            }
            for (Ref<SceneObject>* mark :
                 {&row.qualifiedSprite, &row.unqualifiedSprite, &row.goldMedal, &row.silverMedal, &row.bronzeMedal}) {
                *mark = object.AddChild("Mark");
            }
            rows.emplace_back(row);
        }
        return rows;
    }

    // Ranks start at 1 and the first four entries are finalists. The default localAt of -1 matches
    // no index, which gives a list without the local player.
    static std::vector<AWSTournamentLeaderboardEntryDTO> Entries(int count, int localAt = -1) {
        std::vector<AWSTournamentLeaderboardEntryDTO> entries;
        for (int i = 0; i < count; ++i) {
            entries.push_back({.playerId = i == localAt ? TournamentLeaderboardController::GetPlayerID()
                                                        : "Oculus" + std::to_string(i),
                               .rank = i + 1,
                               .name = "Archer " + std::to_string(i + 1),
                               .isFinalist = i < 4});
        }
        return entries;
    }

    static std::vector<std::string> Names(const std::vector<Ref<TournamentTopPlayerSpot>>& rows) {
        std::vector<std::string> names;
        for (const Ref<TournamentTopPlayerSpot>& row : rows) {
            names.push_back(row->playerNameSpot->text);
        }
        return names;
    }

    AWSTournamentLeaderboardView& view = NewObject("Board").Add<AWSTournamentLeaderboardView>();
};

TEST_F(TournamentRivalsBoardTest, APlayerOutsideTheBestSeesHisRivalsAndOneAmongThemSeesTheBestAlone) {
    EXPECT_FALSE(view.top10Object->IsActiveSelf()) << "nothing shows until an answer comes";
    EXPECT_FALSE(view.rivalsObject->IsActiveSelf());

    // The local player is missing from the best three and is last of the nine around him. Four
    // rows, nine entries and index 8 give the range 5 to 8, hence Archer 6 to Archer 9.
    AWSTournamentLeaderboardController::OnResponseAcquired(
        {.BestScores = Entries(3), .ScoreNeighberhood = Entries(9, 8)});
    EXPECT_THAT(Names(view.top10Entries), ElementsAre("Archer 1", "Archer 2", "Archer 3"));
    ASSERT_TRUE(view.rivalsObject->IsActiveSelf());
    EXPECT_THAT(Names(view.rivalsEntries), ElementsAre("Archer 6", "Archer 7", "Archer 8", "Archer 9"));
    EXPECT_TRUE(view.top10Entries[0]->goldMedal->IsActiveSelf()) << "the best have a final's place";
    EXPECT_EQ(view.top10Object->Position(), Vector3{});

    // Now the player is second among the best, so the rivals stay hidden although their list has
    // entries too.
    AWSTournamentLeaderboardController::OnResponseAcquired(
        {.BestScores = Entries(3, 1), .ScoreNeighberhood = Entries(9, 1)});
    EXPECT_FALSE(view.rivalsObject->IsActiveSelf());
    EXPECT_EQ(view.top10Object->Position(), view.Top10LeaderboardPosition->Position());
}

} // namespace
} // namespace Halvesk
