#include "platform/rendering/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "progression/leaderboards/LeaderboardViewController.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/localization/LanguageChanger.h"

#include <chrono>

namespace Halvesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Window = "MatchMenu/SinglePlayer/LeaderboardsWindow";

/// The rows of a table as "rank name score", the empty ones left out; nothing while the table is hidden.
std::vector<std::string> Table(Client& game, const std::string& table) {
    const Json answer = game.Do(fmt::format("texts \"{}/Store/{}\"", Window, table));
    const Json& texts = answer["texts"];
    std::vector<std::string> rows;
    // A heading and the columns' captions, then three texts a row.
    for (std::size_t first = 4; first + 2 < texts.size(); first += 3) {
        if (texts[first] != "-") {
            rows.push_back(fmt::format("{} {} {}", texts[first].get<std::string>(), texts[first + 1].get<std::string>(),
                                       texts[first + 2].get<std::string>()));
        }
    }
    return rows;
}

/// Steps the game until the condition holds, for at most two minutes of real time, since the boards' link to the
/// server runs in real time whatever the game's clock does.
bool AwaitBoards(Client& game, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        game.Step(0.25f);
    }
    return true;
}

bool IsLoaded(Client& game) {
    return !game.Shows("Loading the leaderboard") && game.Shows("Top players");
}

/// From the start window of a development build, a match that ends at the next orc at the gate, with these points.
void PlayForPoints(Client& game, int thousands) {
    game.Click("Start");
    game.Until("##### Wave 1 ");
    game.Press("menu");
    game.Click("Tester");
    for (int time = 0; time < thousands; ++time) {
        game.Click("TesterPoints");
    }
    game.Click("TesterOneHealth");
    game.Click("TesterBack");
    game.Click("Continue");
    game.Until("GameController state: Over", 300);
    game.Step(3);
}

std::vector<std::string> Arguments(const std::string& server, const std::string& name) {
    return {"--build", "development", "--server", server, "--name", name};
}

/// The same for a game of its own process, which takes a seed that the game in the test's process has already.
std::vector<std::string> Arguments(const ServerProcess& server, const std::string& name, const std::string& seed) {
    std::vector<std::string> arguments = Arguments(server.Address(), name);
    arguments.insert(arguments.end(), {"--seed", seed});
    return arguments;
}

class StoreLeaderboardsTest : public GameTest {
protected:
    /// With LEADERBOARDS_SHOT set, pictures of the open window in the three languages, named after it.
    void Picture(const std::string& name) {
        const char* stem = std::getenv("LEADERBOARDS_SHOT");
        const Ref<SceneObject> window = Scenes::FindObject("LeaderboardsWindow");
        if (!stem || !window) {
            return;
        }
        const Vector3 eye = Camera::Main()->Object().Position();
        for (const char* language : {"en", "zh_cn", "kr"}) {
            Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage(language);
            Step(0.1f);
            const Vector3 at = window->Position();
            Do(fmt::format("screenshot {}-{}-{}.png {} {} {} {} {} {}", stem, name, language, eye.x, eye.y, eye.z, at.x,
                           at.y, at.z));
        }
        Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage("en");
        Step(0.1f);
    }

    /// Of the rows of the top table that show a name, those painted as the player's own.
    static std::vector<std::string> HighlightedInTop() {
        const Ref<LeaderboardViewController> store = Scenes::Find<LeaderboardViewController>();
        std::vector<std::string> names;
        for (const Ref<EntryView>& row : store->GlobalTop) {
            if (row->Name->text != "-" && row->Name->color == row->HighlightColor) {
                names.push_back(row->Name->text);
            }
        }
        return names;
    }

    TemporaryFolder boards;
};

TEST_F(StoreLeaderboardsTest, TwoGamesOnOneServerListEachOtherAndThePlayerWithoutAnEntrySeesTheTopAlone) {
    ServerProcess server({"--data-dir", boards.Path().string()});
    TemporaryFolder willsFolder;
    {
        DriverProcess will(willsFolder.Path(), Arguments(server, "Will", "3"));
        will.GoToMainMenu();
        will.EnterMatch();
        PlayForPoints(will, 1);
        will.Click("Leaderboards");
        ASSERT_TRUE(AwaitBoards(will, [&] { return IsLoaded(will); }));
        EXPECT_THAT(Table(will, "Top"), ElementsAre("1 Will 1000"));
    }

    Launch(Arguments(server.Address(), "Robin"));
    GoToMainMenu();
    EnterMatch();
    Click("Leaderboards");
    ASSERT_TRUE(AwaitBoards(*this, [&] { return IsLoaded(*this); }));
    // Robin has no entry yet: the top table stands alone, in the middle of the window.
    EXPECT_THAT(Table(*this, "Top"), ElementsAre("1 Will 1000"));
    EXPECT_THAT(Table(*this, "Around"), IsEmpty());
    const Ref<LeaderboardViewController> store = Scenes::Find<LeaderboardViewController>();
    EXPECT_FALSE(store->PlayerAroundLeaderboard->IsActive());
    EXPECT_LT(Distance(store->GlobalTopLeaderboard->Position(), store->Top10LeaderboardPosition->Position()), 0.01f);
    EXPECT_THAT(HighlightedInTop(), IsEmpty());
    Picture("store-alone");
    Click("Back");

    PlayForPoints(*this, 2);
    Click("Leaderboards");
    ASSERT_TRUE(AwaitBoards(*this, [&] { return IsLoaded(*this); }));
    EXPECT_THAT(Table(*this, "Top"), ElementsAre("1 Robin 2000", "2 Will 1000"));
    EXPECT_THAT(HighlightedInTop(), ElementsAre("Robin"));
    Picture("store");

    // Will comes back and finds both.
    DriverProcess will(willsFolder.Path(), Arguments(server, "Will", "3"));
    will.GoToMainMenu();
    will.EnterMatch();
    will.Click("Leaderboards");
    ASSERT_TRUE(AwaitBoards(will, [&] { return IsLoaded(will); }));
    EXPECT_THAT(Table(will, "Top"), ElementsAre("1 Robin 2000", "2 Will 1000"));
    EXPECT_THAT(Table(will, "Around"), ElementsAre("1 Robin 2000", "2 Will 1000"));
}

TEST_F(StoreLeaderboardsTest, TheBoardsOutliveTheServerAndWithoutOneTheWindowWaitsAndTheLogSaysWhy) {
    std::string deadAddress;
    {
        ServerProcess server({"--data-dir", boards.Path().string()});
        deadAddress = server.Address();
        const TemporaryFolder folder;
        DriverProcess tuck(folder.Path(), Arguments(server, "Tuck", "4"));
        tuck.GoToMainMenu();
        tuck.EnterMatch();
        PlayForPoints(tuck, 3);
    }
    ServerProcess server({"--data-dir", boards.Path().string()});
    const TemporaryFolder folder;
    DriverProcess much(folder.Path(), Arguments(server, "Much", "5"));
    much.GoToMainMenu();
    much.EnterMatch();
    much.Click("Leaderboards");
    ASSERT_TRUE(AwaitBoards(much, [&] { return IsLoaded(much); }));
    EXPECT_THAT(Table(much, "Top"), ElementsAre("1 Tuck 3000"));

    // Nothing listens where the first server was.
    Launch(Arguments(deadAddress, "Robin"));
    GoToMainMenu();
    EnterMatch();
    Click("Leaderboards");
    ASSERT_TRUE(AwaitBoards(*this, [&] { return Logged("Leaderboards: The room server cannot be reached") > 0; }));
    Step(2);
    EXPECT_TRUE(Shows("Loading the leaderboard"));
    Picture("store-waiting");
    EXPECT_THAT(Table(*this, "Top"), IsEmpty());
    EXPECT_GT(Logged("Cannot read the leaderboard ElvenTown-WithSpells: The room server cannot be reached"), 0);
}

} // namespace
} // namespace Halvesk
