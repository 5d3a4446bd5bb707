/*
 * Checks the scoreboard, the mute button's outlines and the feat titles in a room with two
 * players. The fixture runs Ann's game in this process and the friend's in another, then steps the
 * party until both rows are filled. The tests rely on that wait: they change scores, press buttons
 * or add feats directly and read the widgets back at once.
 */
#include "platform/network/NetworkPlayer.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "player/PlayersManager.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/buttons/MuteButtonVisuals.h"
#include "ui/buttons/VrButton.h"
#include "ui/scoreboards/PlayerScoreboardTitles.h"
#include "ui/scoreboards/PlayerTitlesBoardController.h"
#include "ui/scoreboards/ScoreboardEntryWave.h"
#include "ui/scoreboards/WaveScoreboard.h"

namespace Halvesk {

namespace {

using testing::ElementsAre;

/// Ann plays in this process, in a room with a friend whose name looks like markup.
class ScoreboardTest : public GameTest {
protected:
    ScoreboardTest() {
        const std::vector<std::string> together{"--launch", "DirectLaunch:ElvenTown", "--group", "7"};
        std::vector<std::string> own{"--name", "Ann", "--server", party.server.Address()};
        own.insert(own.end(), together.begin(), together.end());
        Launch(own);
        party.Include(*this);
        EXPECT_TRUE(party.StepUntil([] { return NamesShown().size() == 1; }));
        friendsGame = &party.Add("<b>Bo</b>", together);
        // A row can exist before its name has arrived, so the count alone is not enough. The size
        // is tested first because back() on an empty list is undefined.
        EXPECT_TRUE(party.StepUntil([] { return NamesShown().size() == 2 && NamesShown().back() != ""; }));
    }

    // Names come in the order of the board's child rows, which the tests take as the ranking.
    // Without a board the list is empty, so waiting on it simply goes on.
    static std::vector<std::string> NamesShown() {
        std::vector<std::string> names;
        if (const Ref<WaveScoreboard> board = Scenes::Find<WaveScoreboard>()) {
            for (const Ref<ScoreboardEntryWave>& row : board->Object().GetAllInChildren<ScoreboardEntryWave>()) {
                names.push_back(row->playerName->PlainText());
            }
        }
        return names;
    }

    Party party;
    DriverProcess* friendsGame = nullptr;
};

TEST_F(ScoreboardTest, ListsThePlayersLiterallyByScoreUntilTheyLeave) {
    PlayersManager::Instance()->LocalPlayer()->SetScore(-5);
    EXPECT_THAT(NamesShown(), ElementsAre("<b>Bo</b>", "Ann"));
    PlayersManager::Instance()->LocalPlayer()->SetScore(30);
    EXPECT_THAT(NamesShown(), ElementsAre("Ann", "<b>Bo</b>"));

    friendsGame->Click("Quit");
    friendsGame->Click("Yes");
    EXPECT_TRUE(party.StepUntil([] { return NamesShown() == std::vector<std::string>{"Ann"}; }));
}

TEST_F(ScoreboardTest, TheMuteButtonsOutlineFollowsAPressUnderTheLaser) {
    const MuteButtonVisuals& visuals = *Scenes::Find<MuteButtonVisuals>();
    VrButton& button = *visuals.Get<VrButton>();
    button.ActivateButton();
    // The third press matters: the state goes unmuted, muted, unmuted and ends muted. Deactivating
    // must then hide an outline that would otherwise be showing.
    for (const bool isMuted : {false, true, false}) {
        EXPECT_EQ(visuals.muteOutlineImage->IsEnabled(), isMuted);
        EXPECT_EQ(visuals.unmuteOutlineImage->IsEnabled(), !isMuted);
        button.FireButton();
    }
    button.DeactivateButton();
    EXPECT_FALSE(visuals.muteOutlineImage->IsEnabled());
}

TEST_F(ScoreboardTest, FeatsFollowTheirPlayerAndMakeRoomForThemselves) {
    using Feats = GameOverStatsPlayerFeat::PlayerFeats;
    PlayerControllerCore& ann = *PlayersManager::Instance()->LocalPlayer();
    const int actor = ann.Owner()->ActorNumber();
    PlayerTitlesBoardController& board = *Scenes::Find<PlayerTitlesBoardController>(Inactive::Include);
    ann.SetScore(-5);
    // Ann is second at -5 when the feats arrive and first at 30 afterwards, so her two lines must
    // move to entry 0. Actor 99 is given a feat that must appear in neither entry.
    board.AddGameOverFeats({{actor, Feats::Dodge, 4}, {99, Feats::Magic, 50}, {actor, Feats::Sniper, 7}});
    ann.SetScore(30);

    const PlayerScoreboardTitles& first = *board.playerScoreboardTitlesEntries[0];
    const PlayerScoreboardTitles& second = *board.playerScoreboardTitlesEntries[1];
    EXPECT_EQ(first.title->PlainText(), "-  Untouchable — Dodged 4 attacks.\n-  Eagle Eye — Landed 7 shots from afar.");
    EXPECT_EQ(second.title->text, "");
    EXPECT_GT(first.Height(), second.Height());
    // Positions run downwards as negative y: if the first entry is 3 high, the second must sit at
    // -3 or lower.
    EXPECT_LE(second.Object().LocalPosition().y, -first.Height());
}

} // namespace

} // namespace Halvesk
