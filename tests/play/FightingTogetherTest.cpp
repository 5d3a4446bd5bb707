#include "support/Friends.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

constexpr float LongestMatch = 900;

std::map<int, Vector3> OrcsOf(Client& player) {
    std::map<int, Vector3> orcs;
    for (const FoundObject& orc : player.Find("EnemyInfo")) {
        orcs[orc.viewId] = orc.position;
    }
    return orcs;
}

/// The rows of the final scoreboard, each as one text. A row shows a name, a score, a level and perhaps feats.
std::set<std::string> ResultsOf(Client& player) {
    const std::vector<std::string> texts = player.Texts();
    auto text = std::find(std::ranges::find(texts, "Game over"), texts.end(), "Player");
    std::set<std::string> results;
    for (auto rows = player.Do("room")["players"].size(); rows > 0 && texts.end() - text > 3; --rows) {
        std::string row = text[1] + " scored " + text[2];
        text += 3;
        if (texts.end() - text > 1 && text[1].starts_with('-')) {
            row += " with feats " + *++text;
        }
        results.insert(row);
    }
    return results;
}

void ExpectOneEndingFor(Friends& party, const std::vector<Client*>& players) {
    for (Client* player : players) {
        party.AwaitLog(*player, "GameController state: Over", 1, LongestMatch);
    }
    // The feats stay up for the half minute before the vote, which begins on a slow line or a busy machine before the
    // last player has been looked at, so everybody is watched at once.
    std::set<Client*> waiting(players.begin(), players.end());
    party.Await(
        "the feats",
        [&] {
            std::erase_if(waiting, [](Client* player) { return player->Shows("Map voting will start"); });
            return waiting.empty();
        },
        60);
    party.Step(2);
    const std::set<std::string> results = ResultsOf(*players[0]);
    EXPECT_EQ(results.size(), players.size());
    EXPECT_THAT(results, testing::Contains(testing::ContainsRegex(" scored [1-9][0-9]* with feats ")));
    for (Client* player : players) {
        EXPECT_EQ(ResultsOf(*player), results);
    }
}

std::string SaveFileIn(const std::filesystem::path& dataDir) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataDir)) {
        if (file.path().filename() == "save.dat") {
            std::ifstream stream(file.path(), std::ios::binary);
            return {std::istreambuf_iterator<char>(stream), {}};
        }
    }
    return "";
}

TEST(FightingTogetherTest, FourPlayersOutlastTheirMasterAndVoteForTheOtherMap) {
    Friends party;
    DriverProcess& master = party.Add("Robin");
    Client& marian = party.Add("Marian");
    Client& tuck = party.Add("Tuck");
    Client& latecomer = party.Add("Will");
    const std::vector survivors{&marian, &tuck, &latecomer};
    party.Host(master);
    party.Join(marian);
    party.Join(tuck);
    master.Click("Start");
    party.Await(
        "orcs", [&] { return OrcsOf(master).size() >= 3; }, 60);

    party.Join(latecomer);
    const std::map<int, Vector3> orcs = OrcsOf(master);
    std::map<int, Vector3> orcsOfLatecomer = OrcsOf(latecomer);
    int shared = 0;
    for (const auto& [viewId, position] : orcs) {
        if (orcsOfLatecomer.contains(viewId)) {
            ++shared;
            EXPECT_LT(glm::distance(position, orcsOfLatecomer[viewId]), 2) << "orc " << viewId;
        }
    }
    EXPECT_GE(shared, std::max<int>(3, std::ssize(orcs) - 1)); // One may be on its way.

    for (Client* player : {static_cast<Client*>(&master), &marian, &tuck, &latecomer}) {
        player->Press("menu");
    }
    marian.Click("RequestVoting");
    for (const auto& [player, button] :
         {std::pair<Client*, std::string>{&master, "VoteYes"}, {&tuck, "VoteNo"}, {&latecomer, "VoteYes"}}) {
        party.AwaitButton(*player, button);
        player->Click(button);
    }
    party.Step(1);
    for (Client* player : {static_cast<Client*>(&master), &marian, &tuck, &latecomer}) {
        player->Press("menu");
        player->Do("autoplay on");
    }
    party.slicesPerSync = 5; // The long waits that follow need no quick answers.
    party.Await(
        "the break", [&] { return tuck.Shows("Game paused"); }, 180);
    party.Await(
        "the second wave", [&] { return tuck.Do("room")["properties"]["waveIndex"] == 2 && !OrcsOf(tuck).empty(); },
        120);

    master.Kill();
    party.pace = 1; // The server takes real seconds to give a player up.
    // Until the server has given the master up, the new master waits for his report too.
    party.Await("a new master", [&] {
        const Json room = marian.Do("room");
        return room["isMaster"] == true && room["players"].size() == survivors.size();
    });
    party.pace = 0;
    party.Await(
        "the third wave", [&] { return tuck.Do("room")["properties"]["waveIndex"] == 3; }, 240);

    for (Client* player : survivors) {
        player->Do("autoplay off");
    }
    ExpectOneEndingFor(party, survivors);

    for (const auto& [player, map] :
         {std::pair{&marian, "ElvenTown"}, {&tuck, "HumanCastle"}, {&latecomer, "HumanCastle"}}) {
        party.AwaitButton(*player, map, 60);
        player->Click(map);
    }
    for (Client* player : survivors) {
        party.AwaitLog(*player, "Loaded scene: HumanCastle");
        party.AwaitMatch(*player);
        EXPECT_EQ(player->Find("PlayerController").size(), survivors.size());
        EXPECT_THAT(player->Errors(), IsEmpty());
    }
}

TEST(FightingTogetherTest, AMasterLostWithTheReportsUnreadLeavesTheFeatsAndTheVoteToTheNext) {
    Friends party;
    DriverProcess& master = party.Add("Robin");
    Client& marian = party.Add("Marian");
    Client& tuck = party.Add("Tuck");
    const std::vector survivors{&marian, &tuck};
    party.Host(master);
    party.Join(marian);
    party.Join(tuck);
    master.Click("Start");
    // Nobody shoots, and the orcs take the gate. The guests report as soon as they hear of it, and the master is lost
    // before it has read their reports.
    party.Await(
        "the fall of the gate",
        [&] {
            return std::ranges::all_of(survivors,
                                       [](Client* guest) { return guest->Logged("GameController state: Over") > 0; });
        },
        LongestMatch);
    master.Kill();
    party.pace = 1; // The server takes real seconds to give a player up.
    // Until the server has given the master up, the new master waits for his report too.
    party.Await("a new master", [&] {
        return std::ranges::any_of(survivors, [](Client* guest) { return guest->Do("room")["isMaster"] == true; }) &&
               std::ranges::all_of(
                   survivors, [&](Client* guest) { return guest->Do("room")["players"].size() == survivors.size(); });
    });
    party.pace = 0;
    for (Client* player : survivors) {
        party.Await("the feats", [&] { return player->Shows("Map voting will start"); });
    }
    for (Client* player : survivors) {
        party.AwaitButton(*player, "HumanCastle", 60);
        EXPECT_THAT(player->Errors(), IsEmpty());
    }
}

TEST(FightingTogetherTest, AMatchIsCompletedUnderLossAndItsEarningsOutliveTheServer) {
    const std::vector<std::string> loss{"--packet-loss", "0.1"};
    Friends party(loss);
    party.slicesPerSync = 10;
    const std::vector<Client*> players{&party.Add("Robin", loss), &party.Add("Marian", loss)};
    party.Host(*players[0]);
    party.Join(*players[1]);
    const std::string unplayed = SaveFileIn(party.DataDir("Marian"));
    players[0]->Click("Start");
    players[1]->Do("autoplay on");
    party.Await(
        "the second wave", [&] { return players[1]->Do("room")["properties"]["waveIndex"] == 2; }, 240);
    players[1]->Do("autoplay off");
    ExpectOneEndingFor(party, players);
    const std::string earned = SaveFileIn(party.DataDir("Marian"));
    EXPECT_NE(earned, unplayed);

    party.server.Kill();
    for (Client* player : players) {
        party.Await("the notice", [&] { return player->Shows("disconnected"); });
        player->Click("Continue");
        EXPECT_TRUE(player->HasButton("Multiplayer"));
    }
    EXPECT_EQ(SaveFileIn(party.DataDir("Marian")), earned);
}

/// A relay between the server and the players loses a quarter of the datagrams each way, and delays the rest by a
/// second each way. The delays are real seconds, so the games run in real time.
class OverABadLineTest : public testing::Test {
protected:
    OverABadLineTest() : line(party.SpoilTheLine(0.25, std::chrono::milliseconds(1000))) { party.pace = 1; }

    /// Three players start a match, and a fourth joins them once the orcs are on their way.
    std::vector<Client*> StartLate() {
        std::vector<Client*> players;
        for (const char* name : {"Robin", "Marian", "Tuck", "Will"}) {
            players.push_back(&party.Add(name));
        }
        party.Host(*players[0]);
        party.Join(*players[1]);
        party.Join(*players[2]);
        players[0]->Click("Start");
        party.Await(
            "orcs", [&] { return !OrcsOf(*players[2]).empty(); }, 120);
        party.Join(*players[3]);
        return players;
    }

    void ExpectNobodyDropped(const std::vector<Client*>& players) const {
        for (Client* player : players) {
            EXPECT_EQ(player->Do("room")["players"].size(), players.size());
            EXPECT_FALSE(player->Shows("disconnected"));
            EXPECT_THAT(player->Errors(), IsEmpty());
        }
        // Everything went over the line, and it was as bad as it was meant to be.
        const double sent = static_cast<double>(line.Lost() + line.Delivered());
        EXPECT_GT(sent, 10000);
        EXPECT_NEAR(static_cast<double>(line.Lost()) / sent, 0.25, 0.02);
    }

    /// Everybody shoots for a while, and then lets the orcs through.
    void Defend(const std::vector<Client*>& players, float seconds) {
        for (Client* player : players) {
            player->Do("autoplay on");
        }
        party.Step(seconds);
        for (Client* player : players) {
            player->Do("autoplay off");
        }
    }

    Friends party;
    LossyRelay& line;
};

TEST_F(OverABadLineTest, FourPlayersAndALatecomerSeeTheSameEndOfTheFirstWave) {
    const std::vector<Client*> players = StartLate();
    Defend(players, 20);
    for (Client* player : players) {
        EXPECT_EQ(player->Do("room")["properties"]["waveIndex"], 1);
    }
    ExpectOneEndingFor(party, players);
    ExpectNobodyDropped(players);
}

TEST_F(OverABadLineTest, FourPlayersAndALatecomerDefendTheGateForAWholeMatch) {
    const std::vector<Client*> players = StartLate();
    for (Client* player : players) {
        player->Do("autoplay on");
    }
    // They hold the first wave, rest, and face the second, unless the orcs get through before.
    Client& latecomer = *players[3];
    const auto isOver = [&] { return latecomer.Logged("GameController state: Over") > 0; };
    party.Await(
        "the break", [&] { return isOver() || latecomer.Shows("Game paused"); }, LongestMatch);
    party.Await(
        "the second wave", [&] { return isOver() || latecomer.Do("room")["properties"]["waveIndex"] == 2; },
        LongestMatch);
    for (Client* player : players) {
        player->Do("autoplay off");
    }
    ExpectOneEndingFor(party, players);
    const Json wave = players[0]->Do("room")["properties"]["waveIndex"];
    for (Client* player : players) {
        EXPECT_EQ(player->Do("room")["properties"]["waveIndex"], wave);
    }
    ExpectNobodyDropped(players);
}

TEST(FightingTogetherTest, AServerThatDiesMidWaveSendsFightersAndBrowsersToTheNotice) {
    Friends party;
    Client& robin = party.Add("Robin");
    Client& marian = party.Add("Marian");
    Client& browser = party.Add("Tuck");
    party.Host(robin);
    party.Join(marian);
    browser.GoToMainMenu();
    party.OpenBrowser(browser);
    robin.Click("Start");
    party.Await(
        "orcs", [&] { return !OrcsOf(marian).empty(); }, 60);

    party.server.Kill();
    for (Client* player : {&robin, &marian, &browser}) {
        party.Await("the notice", [&] { return player->Shows("disconnected"); });
        player->Click("Continue");
        EXPECT_TRUE(player->HasButton("Multiplayer"));
        EXPECT_THAT(player->Errors(), IsEmpty());
    }
}

} // namespace
} // namespace Halvesk
