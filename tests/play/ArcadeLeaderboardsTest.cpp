#include "coop/gate/GateController.h"
#include "coop/waves/WavesController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "progression/leaderboards/LocalLeaderboard.h"
#include "progression/leaderboards/LocalLeaderboardData.h"
#include "progression/leaderboards/REVozaLeaderboardsController.h"
#include "progression/points/PlayerStatistics.h"
#include "support/GameTest.h"
#include "support/LoopbackHttpServer.h"
#include "support/Party.h"
#include "support/VenueServiceProcess.h"
#include "ui/localization/LanguageChanger.h"

#include <chrono>

namespace Halvesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The rows of a table of the leaderboards window as "rank name score", or with the wave, the empty ones left out.
std::vector<std::string> Table(Client& game, const std::string& table, bool hasWave = false) {
    const Json answer = game.Do(fmt::format("texts MatchMenu/SinglePlayer/LeaderboardsWindow/{}", table));
    const Json& texts = answer["texts"];
    const std::size_t columns = hasWave ? 4 : 3;
    std::vector<std::string> rows;
    // A heading and the columns' captions, then a text a column.
    for (std::size_t first = 1 + columns; first + columns - 1 < texts.size(); first += columns) {
        if (texts[first] == "-") {
            continue;
        }
        std::string row = texts[first];
        for (std::size_t column = 1; column < columns; ++column) {
            row += " " + texts[first + column].get<std::string>();
        }
        rows.push_back(row);
    }
    return rows;
}

/// Whatever part of the window shows any text.
bool ShowsAny(Client& game, const std::string& part) {
    const Json answer = game.Do(fmt::format("texts MatchMenu/SinglePlayer/LeaderboardsWindow/{}", part));
    return !answer["texts"].empty();
}

/// Steps until the condition holds, for at most two minutes of real time: the venue answers in real time.
bool AwaitVenue(Client& game, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        game.Step(0.25f);
    }
    return true;
}

/// With LEADERBOARDS_SHOT set, pictures of the open leaderboards window in the three languages, named after it.
void Picture(GameTest& game, const std::string& name) {
    const char* stem = std::getenv("LEADERBOARDS_SHOT");
    const Ref<SceneObject> window = Scenes::FindObject("LeaderboardsWindow");
    if (!stem || !window) {
        return;
    }
    const Vector3 eye = Camera::Main()->Object().Position();
    const Vector3 at = window->Position();
    for (const char* language : {"en", "zh_cn", "kr"}) {
        Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage(language);
        game.Step(0.1f);
        game.Do(fmt::format("screenshot {}-{}-{}.png {} {} {} {} {} {}", stem, name, language, eye.x, eye.y, eye.z,
                            at.x, at.y, at.z));
    }
    Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage("en");
    game.Step(0.1f);
}

/// The name that the arcade gave its player last.
std::string NameOf(const Client& game) {
    constexpr std::string_view prefix = "##### Player name: ";
    std::string name;
    for (const std::string& line : game.Log()) {
        if (line.starts_with(prefix)) {
            name = line.substr(prefix.size(), line.size() - prefix.size() - 6);
        }
    }
    return name;
}

/// From launch to the start window of a match on ElvenTown: an arcade has no choice of spells.
void EnterArcadeMatch(Client& game) {
    game.GoToMainMenu();
    game.Click("Singleplayer");
    game.Click("ElvenTown");
    game.Click("Start");
    game.Until("GameController state: Menu");
    game.Step(1.5f);
}

class ArcadeLeaderboardsTest : public GameTest {
protected:
    /// An arcade's match, which the next orc at the gate ends with these points in that wave.
    void PlayToTheEnd(int points, std::optional<int> waveIndex = std::nullopt) {
        EnterArcadeMatch(*this);
        Click("Start");
        Until("##### Wave 1 ");
        if (waveIndex) {
            WavesController::Instance()->SetActiveWaveIndex(*waveIndex);
        }
        PlayerStatistics::Instance()->SetPointsNumber(points);
        GateController::Instance()->SetEnemiesThatCanEnter(1);
        Until("GameController state: Over", 300);
        Step(3);
    }

    std::filesystem::path BoardFile() const { return dataFolder.Path() / "ElvenTown.leadb"; }
};

TEST_F(ArcadeLeaderboardsTest, TheLocalFileKeepsTheResultAcrossARestartShowsItsRivalsAndKeepsADamagedFileAside) {
    // 29 rows of others, so that 250 points come 21st of 30.
    LocalLeaderboardDataTable others{.Rows = std::vector<LocalLeaderboardDataRow>()};
    for (int row = 0; row < 29; ++row) {
        const int points = row < 20 ? 1000 - row * 10 : 200 - row;
        others.Rows->push_back(
            {fmt::format("00000000-0000-4000-8000-{:012}", row + 1), fmt::format("Archer{}", row + 1), points});
    }
    ASSERT_TRUE(Files::Replace(BoardFile(), LeaderboardFileFormat::Write(others)));
    Launch({"--build", "arcade", "--name", "Robin"});
    SettingsUtility::SetIsUsingAWSLeaderboards(false);
    PlayToTheEnd(250);
    const std::optional<LocalLeaderboardDataTable> kept =
        LeaderboardFileFormat::Read(Files::Read(BoardFile()).value_or(""));
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Rows->size(), 30U);
    // The arcade's launch names a player, who has an id of his own.
    EXPECT_EQ(kept->Rows->at(20),
              (LocalLeaderboardDataRow{LocalLeaderboard::PlayerGUID(), GameInfoCore::PlayerName(), 250}));

    Click("Leaderboards");
    Step(1);
    const std::string name = GameInfoCore::PlayerName();
    const std::vector<std::string> rivals{"18 Archer18 830",     "19 Archer19 820", "20 Archer20 810",
                                          "21 " + name + " 250", "22 Archer21 180", "23 Archer22 179"};
    EXPECT_THAT(Table(*this, "Local/Top"), testing::SizeIs(10));
    EXPECT_THAT(Table(*this, "Local/Around"), testing::ElementsAreArray(rivals));
    EXPECT_THAT(Table(*this, "Store"), IsEmpty());
    EXPECT_THAT(Table(*this, "Venue"), IsEmpty());
    Picture(*this, "local");

    // The same machine started again reads the file back: the player who comes next has an id of his own, and his
    // row with no points yet comes last of 31.
    DriverProcess again(dataFolder.Path(), {"--build", "arcade", "--name", "Robin", "--seed", "3"});
    EnterArcadeMatch(again);
    again.Click("Leaderboards");
    again.Step(1);
    const std::string next = NameOf(again);
    EXPECT_THAT(Table(again, "Local/Around"), ElementsAre("26 Archer25 176", "27 Archer26 175", "28 Archer27 174",
                                                          "29 Archer28 173", "30 Archer29 172", "31 " + next + " 0"));
    const std::optional<LocalLeaderboardDataTable> reread =
        LeaderboardFileFormat::Read(Files::Read(BoardFile()).value_or(""));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->Rows->at(20).Points, 250);

    ASSERT_TRUE(Files::Replace(BoardFile(), "damaged"));
    again.Click("Back");
    again.Click("Leaderboards");
    again.Step(1);
    EXPECT_EQ(again.Logged("File corrupted"), 1);
    EXPECT_EQ(Files::Read(BoardFile().string() + ".damaged-1"), "damaged");
    EXPECT_EQ(Table(again, "Local/Top").at(0), "1 " + next + " 0");
    EXPECT_FALSE(ShowsAny(again, "Store"));
    EXPECT_FALSE(ShowsAny(again, "Venue"));
}

TEST_F(ArcadeLeaderboardsTest, TheVenueGetsTheResultWithItsWaveAndTheWindowShowsItsAnswerOrItsError) {
    const TemporaryFolder venueFolder;
    VenueServiceProcess venue(venueFolder.Path() / "venue.db");
    ASSERT_TRUE(Files::Replace(dataFolder.Path() / "web-services.json",
                               fmt::format("{{\"venueLeaderboard\": \"{}\"}}", venue.Address())));
    Launch({"--build", "arcade", "--name", "Robin"});
    SettingsUtility::SetLocalServerCode("73519");
    PlayToTheEnd(250, 4);
    ASSERT_TRUE(AwaitVenue(*this, [this] { return Logged("Data saved: ") > 0; }));
    EXPECT_THAT(Log(), testing::Contains(HasSubstr("\"ParkCode\": \"*****\"")));
    EXPECT_THAT(Log(), Not(testing::Contains(HasSubstr("73519"))));

    Click("Leaderboards");
    ASSERT_TRUE(AwaitVenue(*this, [this] { return !Table(*this, "Venue/Top", true).empty(); }));
    EXPECT_THAT(Table(*this, "Venue/Top", true), ElementsAre("1 " + GameInfoCore::PlayerName() + " 250 5"));
    EXPECT_THAT(Table(*this, "Venue/Around", true), IsEmpty());
    Picture(*this, "venue");
    Click("Back");

    std::string log;
    ASSERT_EQ(venue.Stop(log), 0);
    EXPECT_THAT(log, HasSubstr("Kept 250 points at wave 5 on ElvenTown-WithSpells"));
    EXPECT_THAT(log, Not(HasSubstr("73519")));

    // Stand-ins that answer nonsense, or an error.
    const std::vector<std::pair<HttpReply, std::string>> answers{
        {{.body = "nonsense"}, "Error: the answer cannot be read"},
        {{.status = 503, .reason = "Service Unavailable", .body = "{}"}, "503"},
    };
    for (const auto& [reply, shown] : answers) {
        const LoopbackHttpServer standIn([reply](const HttpExchange&) { return reply; });
        REVozaLeaderboardsController::Instance()->apiUrl = standIn.Url();
        Click("Leaderboards");
        ASSERT_TRUE(AwaitVenue(*this, [&] { return Shows(shown); })) << shown;
        EXPECT_THAT(Table(*this, "Venue/Top", true), IsEmpty());
        EXPECT_FALSE(Shows("Loading the leaderboard"));
        // Nothing of the store's tables stands behind the venue's, now that the window has been closed once.
        EXPECT_FALSE(ShowsAny(*this, "Store"));
        Picture(*this, "venue-error-" + std::to_string(reply.status));
        Click("Back");
    }
    EXPECT_GE(Logged("Error during downloading leaderboards: "), 2);
}

} // namespace
} // namespace Halvesk
