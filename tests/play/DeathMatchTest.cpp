/*
 * Plays deathmatches across several processes and checks platforms, scores, streaks, the loss of
 * the host and the vote that follows. In the fixture this process is itself a client, so the tests
 * read its player objects directly, and learn what the other processes see from their logs, texts
 * and found objects. The fixture leaves three players waiting, and each of its tests calls
 * StartTheMatch before it looks at play. Word from one process reaches another some frames later,
 * so most checks follow a wait on a condition or a fixed step. The last test does without the
 * fixture and reaches its match through the menus.
 */
#include "foundation/maps/Map.h"
#include "foundation/time/Timer.h"
#include "platform/network/Network.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "pvp/death/DeathMatchPlayerSpawnController.h"
#include "pvp/kills/DeathMatchKillsController.h"
#include "pvp/kills/KillingSpreeController.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "support/Friends.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/PlayerActs.h"

#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

/// Sends the deathmatch's calls under their names, as a client that does not keep the rules would.
struct Forger : NetworkedComponent {
    // The number keeps calls with the same parameters apart: Handle<1, int> and Handle<2, int> are
    // two functions, so their pointers can stand for two names. Without it spawn, respawn and
    // streakEnded would be one pointer. The bodies are empty because the calls are made for
    // sending.
    template <int Call, class... Values>
    void Handle(Values...) {}

    static constexpr auto start = &Forger::Handle<0>;
    static constexpr auto spawn = &Forger::Handle<1, int>;
    static constexpr auto respawn = &Forger::Handle<2, int>;
    static constexpr auto kill = &Forger::Handle<3, std::string, int>;
    static constexpr auto streakEnded = &Forger::Handle<4, int>;

    static void DeclareCalls(RemoteCalls<Forger>& calls) {
        calls.Add<start>("RpcSynchronizeStarGame", From::Anyone);
        calls.Add<spawn>("RpcSpawnPlayer", From::Anyone);
        calls.Add<respawn>("RpcRespawnPlayerOnMaster", From::Anyone);
        calls.Add<kill>("RpcPlayerKill", From::Anyone);
        calls.Add<streakEnded>("RPCKillStreakEnded", From::Anyone);
    }
};

/// Robin hosts a deathmatch on the hill fort from another process; Will plays in this one and Marian in a third.
class DeathMatchTest : public GameTest {
protected:
    // Robin must be in his match before anyone else is launched, which makes him the host whose
    // Start button the tests click. A fatal failure in here keeps the test's body from running, so
    // the tests may use robin and marian without a null check.
    void SetUp() override {
        robin = &party.Add("Robin", launch);
        ASSERT_TRUE(party.StepUntil([&] { return robin->Find("PlayerController").size() == 1; }, 30));
        // The shared launch list is const, so this process extends a copy. It gets the server and
        // its name as arguments, where the others are named through Add.
        std::vector<std::string> arguments = launch;
        arguments.insert(arguments.end(), {"--server", party.server.Address(), "--name", "Will"});
        Launch(arguments);
        party.Include(*this);
        marian = &party.Add("Marian", launch);
        ASSERT_TRUE(party.StepUntil(
            [&] {
                // The manager is tested first because it may not exist until the scene is up. All
                // three processes must count three players, since each learns of the others in its
                // own time.
                return PlayersManager::Instance() && PlayersManager::Instance()->players.size() == 3 &&
                       robin->Find("PlayerController").size() == 3 && marian->Find("PlayerController").size() == 3;
            },
            30));
        party.Step(2);
    }

    // Needs Robin to be the master still. The wait looks at the state in this process alone; the
    // two seconds after it give the other processes time to follow and the players time to reach
    // their platforms.
    void StartTheMatch() {
        ASSERT_TRUE(Shows("Waiting for the host"));
        robin->Click("Start");
        ASSERT_TRUE(party.StepUntil([] { return DeathMatchController::CurrentState() == GameStateDM::Playing; }));
        party.Step(2);
    }

    // Matches the whole name and throws when nobody bears it, so callers get a reference they need
    // not test.
    static PlayerControllerCore& Player(const std::string& name) {
        for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
            if (player->Name() == name) {
                return *player;
            }
        }
        throw std::runtime_error("no player " + name);
    }

    /// The names on the first board that the client shows, from the top.
    std::vector<std::string> BoardOrder(Client& client) const {
        // Keeps the first appearance of each name and drops other texts, as names may show again
        // on later labels. Texts of "Will", "3", "Robin", "Will", "Marian" give Will, Robin,
        // Marian. A player outside the names list, such as Tuck, is left out.
        std::vector<std::string> order;
        for (const std::string& text : client.Texts()) {
            if (std::ranges::find(names, text) != names.end() && std::ranges::find(order, text) == order.end()) {
                order.push_back(text);
            }
        }
        return order;
    }

    /// The platform that each player stands on, as this client sees them.
    static std::set<int> PlatformsTaken() {
        // Players who share a platform fall together in the set, so its size equals the number of
        // players only when each has his own. Platform 0 is the waiting area.
        std::set<int> taken;
        for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
            taken.insert(player->TeleportPlatformHolder()->PlatformID());
        }
        return taken;
    }

    /// How far from his platform's way the player looks, in degrees, as this client sees him.
    static float DegreesOffHisPlatform(PlayerControllerCore& player) {
        // Zero means that his head faces just as the platform's rig transform does. He must have a
        // current platform when this is called.
        const Ref<TeleportCollider> platform = player.TeleportPlatformHolder()->CurrentTeleportCollider();
        return Angle(Flat(player.HeadTransform()->Rotation() * Axis::Forward),
                     Flat(platform->playerRigTransform->Rotation() * Axis::Forward));
    }

    /// Whether the helmet that every archer wears is drawn on that player here.
    static bool DrawsHelmet(const PlayerControllerCore& player) {
        return player.Object().FindChild("Helmet_Barbuta_default")->Get<MeshRenderer>()->IsActiveAndEnabled();
    }

    /// Who stands where with what score, and what the logs say of platforms and deaths, for a failure's message.
    std::string Standings() {
        // Googletest evaluates what is streamed into an assertion only when it fails, so the
        // passing runs do not pay for gathering three logs.
        std::string out;
        for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
            out += fmt::format("{} {}/{} at {} {} {}\n", player->Name(), player->Hits(), player->Deaths(),
                               player->Object().Position().x, player->Object().Position().y,
                               player->Object().Position().z);
        }
        for (Client* client : std::initializer_list<Client*>{robin, marian, this}) {
            for (const std::string& line : client->Log()) {
                // The clipped "rror" catches both "Error" and "error".
                if (line.find("platform") != std::string::npos || line.find("RIP") != std::string::npos ||
                    line.find("Autoplay") != std::string::npos || line.find("rror") != std::string::npos) {
                    out += line + "\n";
                }
            }
        }
        return out;
    }

    const std::vector<std::string> names{"Robin", "Will", "Marian"};
    const std::vector<std::string> launch{"--launch", "Party:DeathMatchMap", "--group", "91"};
    Party party;
    // These point at what Add returned and are kept while more players are added, so Add must hand
    // out references that stay valid.
    DriverProcess* robin = nullptr;
    DriverProcess* marian = nullptr;
};

// Checks the bookkeeping of kills from three sides: the hits of all players, their deaths, and the
// death lines in the three logs must add up to the same number. A kill counted twice or lost on
// the way breaks the balance.
TEST_F(DeathMatchTest, ArchersStartOnPlatformsOfTheirOwnAndEveryKillCountsOnce) {
    // Whichever way he turned in the waiting area.
    Do("pose head 0.3 1.7 0.2 10 120 0");
    StartTheMatch();
    const std::set<int> platforms = PlatformsTaken();
    EXPECT_EQ(platforms.size(), 3u);
    EXPECT_FALSE(platforms.contains(0)) << "nobody stays in the waiting area";
    EXPECT_LT(DegreesOffHisPlatform(LocalPlayer()), 1) << "he arrives looking the platform's way";
    EXPECT_FALSE(DrawsHelmet(LocalPlayer())) << "nobody sees his own helmet";
    EXPECT_FALSE(LocalPlayer().helmetMeshRenderer->IsEnabled()) << "the model's helmet is switched off for its wearer";
    EXPECT_TRUE(DrawsHelmet(Player("Robin")));

    for (Client* player : std::initializer_list<Client*>{robin, marian, this}) {
        player->Do("autoplay on");
    }
    int deaths = 0;
    ASSERT_TRUE(party.StepUntil(
        [&] {
            // Counted afresh at each look. Without the reset, two deaths seen on two frames
            // running would pass for four.
            deaths = 0;
            for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
                deaths += player->Deaths();
            }
            // Four deaths among three players mean that at least one of them has come back and
            // died again.
            return deaths >= 4;
        },
        240))
        << Standings();
    // Autoplay is still on, so more may fall in these seconds; that is why both sums are taken
    // again below instead of reusing the four or more from the wait.
    party.Step(3);
    int kills = 0;
    deaths = 0;
    for (const Ref<PlayerControllerCore>& player : PlayersManager::Instance()->players) {
        kills += player->Hits();
        deaths += player->Deaths();
    }
    EXPECT_EQ(kills, deaths);
    EXPECT_EQ(robin->Logged("Player died RIP") + marian->Logged("Player died RIP") + Logged("Player died RIP"), deaths);

    // Every client lists the players in one order, which is that of the scores as this client has them.
    for (Client* player : std::initializer_list<Client*>{robin, marian, this}) {
        player->Do("autoplay off");
    }
    party.Step(7);
    // A copy, so that sorting leaves the manager's own list in its order.
    std::vector<Ref<PlayerControllerCore>> ranked = PlayersManager::Instance()->players;
    // ComparePlayers gives a negative number when the first player ranks higher, which the sort
    // needs as a plain yes or no.
    std::ranges::sort(
        ranked, [](const auto& one, const auto& two) { return PlayerControllerCore::ComparePlayers(*one, *two) < 0; });
    std::vector<std::string> expected;
    for (const Ref<PlayerControllerCore>& player : ranked) {
        expected.push_back(player->Name());
    }
    for (Client* player : std::initializer_list<Client*>{robin, marian, this}) {
        player->Press("menu");
    }
    party.Step(1);
    for (Client* player : std::initializer_list<Client*>{robin, marian, this}) {
        EXPECT_EQ(BoardOrder(*player), expected) << Standings();
    }
    EXPECT_THAT(robin->Errors(), IsEmpty());
    EXPECT_THAT(marian->Errors(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
}

/// Whether the client sees anybody's bow burn.
bool SeesFlames(Client& client) {
    // Other effects are particle systems too, so the flames are known by their object's path. It
    // does not tell whose bow burns.
    const std::vector<FoundObject> particles = client.Find("ParticleSystem");
    return std::ranges::any_of(
        particles, [](const FoundObject& found) { return found.path.find("StreakFlames") != std::string::npos; });
}

// Will sends each forged call over the game's own network views, gives it time to arrive and looks
// for a change. The calls he is entitled to make then build Marian a real streak, which is
// followed through her death to her return.
TEST_F(DeathMatchTest, ForgedCallsChangeNothingAndAStreakBurnsForAllUntilItsDeath) {
    NetworkView& rules = *DeathMatchController::Instance()->View();
    rules.Call<Forger::start>(To::All);
    party.Step(7);
    EXPECT_EQ(robin->Logged("state: Playing") + Logged("state: Playing"), 0) << "only the master starts the match";
    StartTheMatch();

    PlayerControllerCore& her = Player("Marian");
    // She has already moved when the match began, so only a rise above this count would show that
    // a forged call took effect.
    const int moves = marian->Logged("Moved to platform");
    rules.Call<Forger::spawn>(To::Master, her.Owner()->ActorNumber());
    rules.Call<Forger::respawn>(To::Master, her.Owner()->ActorNumber());
    party.Step(2);
    EXPECT_EQ(marian->Logged("Moved to platform"), moves) << "only she asks for a platform of hers";

    NetworkView& kills = *Scenes::Find<DeathMatchKillsController>()->View();
    // The call goes to the killer's process and names the one who died. Here Will reports the
    // death of a third player, which must leave her score at 0.
    kills.Call<Forger::kill>(her.Owner(), std::string("Robin"), Player("Robin").PlayerId());
    party.Step(1);
    EXPECT_EQ(her.Hits(), 0) << "Will cannot tell her of Robin's death";
    // He may own up to deaths of his own, which make her streak.
    for (int death = 0; death < 5; ++death) {
        // Each report now names its own sender as the dead. Five of them take her hits from 0 to
        // 5, the figure that the wait and her streak text below both expect.
        kills.Call<Forger::kill>(her.Owner(), std::string("Will"), LocalPlayer().PlayerId());
    }
    // Her burning reaches each process on its own frame.
    ASSERT_TRUE(party.StepUntil([&] { return her.Hits() == 5 && SeesFlames(*robin) && SeesFlames(*this); }));
    // After the five texts of her kills, which come one by one.
    ASSERT_TRUE(party.StepUntil([&] { return marian->Shows("5 kills in a row!"); }, 12));
    EXPECT_FALSE(robin->Shows("kills in a row") || Shows("kills in a row")) << "it is hers to read";

    // Sent to the others, it does not come back to Will, so Robin's view is the one that shows
    // whether it was obeyed.
    her.View()->Call<Forger::streakEnded>(To::Others, 5);
    party.Step(2);
    EXPECT_TRUE(SeesFlames(*robin)) << "only she ends her streak";

    // They fight until she falls.
    for (Client* player : std::initializer_list<Client*>{robin, marian, this}) {
        player->Do("autoplay on");
    }
    ASSERT_TRUE(party.StepUntil([&] { return her.Deaths() == 1; }, 600)) << Standings();
    for (Client* player : std::initializer_list<Client*>{robin, marian, this}) {
        player->Do("autoplay off");
    }
    const std::vector<Ref<PlayerControllerCore>>& players = PlayersManager::Instance()->players;
    // Her place and her count of moves are read before she respawns; taken later, they would
    // describe her new platform and the checks below would compare it with itself.
    const Vector3 diedAt = her.Object().Position();
    const int movesBeforeDeath = marian->Logged("Moved to platform");
    EXPECT_TRUE(party.StepUntil([&] { return her.IsPlayerDead(); }, 1)) << "a ghost for everyone";
    // The texts of her last kills may still be queued before the end of her streak is told.
    bool flamesOut = false;
    bool sawCounter = false;
    bool sawStreakEnd = false;
    EXPECT_TRUE(party.StepUntil(
        [&] {
            // The three signs need not show at the same moment, so each sighting is kept once
            // made. A counter seen in the second second and a streak text in the seventh still
            // pass together.
            flamesOut |= !SeesFlames(*robin) && !SeesFlames(*this);
            sawCounter |= marian->Shows("You will respawn in");
            sawStreakEnd |= marian->Shows("Your streak of ");
            return flamesOut && sawCounter && sawStreakEnd;
        },
        20))
        << flamesOut << sawCounter << sawStreakEnd;
    EXPECT_FALSE(robin->Shows("Your streak of "));

    // One death must bring exactly one move, so the count is compared for equality.
    ASSERT_TRUE(party.StepUntil([&] { return marian->Logged("Moved to platform") == movesBeforeDeath + 1; }, 8));
    // Here she lives again, and turns to the platform's way, as her stream's next placements arrive.
    EXPECT_TRUE(party.StepUntil([&] { return !her.IsPlayerDead() && DegreesOffHisPlatform(her) < 3; }, 4))
        << "she comes back looking the platform's way, for all to see: " << DegreesOffHisPlatform(her);
    const Vector3 standsAt = her.Object().Position();
    EXPECT_GT(Distance(standsAt, diedAt), 1);
    for (const Ref<PlayerControllerCore>& rival : players) {
        if (rival != &her) {
            EXPECT_GT(Distance(rival->Object().Position(), standsAt), 20) << rival->Name() << " stands beside her";
        }
    }
    EXPECT_THAT(marian->Errors(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
}

// Follows one match from a late arrival through the loss of its host to its end, the vote and the
// loading of the next map. Each stage starts from the state the one before it left, so the order
// of the steps cannot be changed.
TEST_F(DeathMatchTest, ALatecomerIsPlacedBeforeHeSeesAndTheNewMasterEndsTheMatch) {
    StartTheMatch();
    DriverProcess& tuck = party.Add("Tuck", launch);
    ASSERT_TRUE(party.StepUntil([&] { return tuck.Logged("The player's view opens") == 1; }, 30));
    // Platform 0 does not count, being the waiting area. If no other move was logged, this is the
    // end of the log, which does not come before the opening of the view, and the check fails as
    // it should. Both iterators point into the same log, so the party must not step between here
    // and the comparison.
    const auto placed = std::ranges::find_if(tuck.Log(), [](const std::string& line) {
        return line.starts_with("Moved to platform") && line != "Moved to platform 0";
    });
    const auto opened = std::ranges::find(tuck.Log(), "The player's view opens");
    EXPECT_LT(placed, opened) << "he first sees the match from a platform of his own";
    ASSERT_TRUE(party.StepUntil([&] { return PlayersManager::Instance()->players.size() == 4; }));
    EXPECT_EQ(PlatformsTaken().size(), 4u);

    party.Step(30);
    robin->Kill();
    party.pace = 1; // The server takes real seconds to give a player up.
    // There may be no master for a while as the role changes hands, so the pointer is tested
    // before the name is read.
    ASSERT_TRUE(party.StepUntil([&] { return Network::Master() && Network::Master()->Nickname() != "Robin"; }, 20));
    // The pace drops again because the wait for the end of the match below may run to 1560 seconds
    // of game time.
    party.pace = 0;
    // The cast gives both arms of the choice the common base type, as this fixture and a driver
    // process are different classes.
    Client& master = Network::IsMaster() ? static_cast<Client&>(*this) : *marian;
    party.Step(1);
    // With 1400 seconds left here, three seconds of play must leave between 1396.5 and 1397.5. A
    // clock that stopped or started over under the new master would miss that.
    const float left = DeathMatchGameTimeController::Instance()->TimeToEndGame();
    party.Step(3);
    EXPECT_NEAR(DeathMatchGameTimeController::Instance()->TimeToEndGame(), left - 3, 0.5f) << "the clock runs on";
    EXPECT_EQ(DeathMatchController::CurrentState(), GameStateDM::Playing);

    // The rest of the match.
    // Each process ends the match on its own frame once the master's word arrives.
    const std::initializer_list<Client*> remaining{marian, &tuck, this};
    // The limit is 26 minutes of game time, more than a whole match, whose clock reads a little
    // under 25 minutes soon after the start.
    ASSERT_TRUE(party.StepUntil(
        [&] {
            return std::ranges::all_of(
                remaining, [](Client* player) { return player->Logged("DeathMatchGameController state: Over") >= 1; });
        },
        1560));
    EXPECT_EQ(master.Logged("##### Death Match time finished #####"), 1);
    for (Client* player : remaining) {
        EXPECT_FALSE(player->HasButton("Continue"));
        EXPECT_EQ(player->Logged("DeathMatchGameController state: Over"), 1);
    }
    ASSERT_TRUE(party.StepUntil([&] { return marian->Shows("Map voting will start in 10 seconds"); }, 10));
    // Each process opens the vote on its own frame, so on a busy machine one may come a step after another.
    ASSERT_TRUE(party.StepUntil(
        [&] {
            // The sum could reach three by 2 + 1 + 0, so the loop below also asks for exactly one
            // from each.
            return tuck.Logged("Map Voting started") + marian->Logged("Map Voting started") +
                       Logged("Map Voting started") >=
                   3;
        },
        15));
    for (Client* player : std::initializer_list<Client*>{marian, &tuck, this}) {
        EXPECT_EQ(player->Logged("Map Voting started"), 1);
    }

    // They choose a wave match, whose kind and size the room takes on.
    const std::vector<Client*> survivors{marian, &tuck, this};
    for (Client* player : survivors) {
        ASSERT_TRUE(party.StepUntil([&] { return player->HasButton("ElvenTown"); }, 10));
        player->Click("ElvenTown");
    }
    // A loop of its own, so that all three have chosen before anyone is waited for; waiting inside
    // the loop above would hold back the later votes.
    for (Client* player : survivors) {
        ASSERT_TRUE(party.StepUntil([&] { return player->Logged("Loaded scene: ElvenTown #####") == 1; }, 60));
    }
    ASSERT_TRUE(party.StepUntil([&] { return tuck.Logged("##### GameController state: Menu") >= 1; }, 30));
    const Json room = tuck.Do("room");
    // Read through Tuck, to show that the change reached a client who joined late. The enum is
    // cast because the room's answer holds it as a number.
    EXPECT_EQ(room["properties"]["gameType"], static_cast<int>(GameType::Waves));
    EXPECT_EQ(room["maxPlayers"], 4);
    EXPECT_THAT(marian->Errors(), IsEmpty());
    EXPECT_THAT(tuck.Errors(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
}

/// The number of the platform that the client last moved to.
std::string LastPlatform(const Client& client) {
    // Returns the whole line, such as "Moved to platform 4", so callers must compare with whole
    // lines. It is empty if the client has not moved yet.
    std::string last;
    for (const std::string& line : client.Log()) {
        if (line.starts_with("Moved to platform ")) {
            last = line;
        }
    }
    return last;
}

// Robin makes the room by hand, and the two guests find it in the browser instead of being
// launched into a group. The match starts once all are in, and the platforms are then read from
// the logs, since no player lives in this process.
TEST(DeathMatchRoomTest, IsMadeThroughTheMenusFoundUnderPvPAndStartedByItsMaster) {
    Friends party;
    DriverProcess& robin = party.Add("Robin");
    robin.GoToMainMenu();
    party.OpenBrowser(robin);
    // The order matters: Create is clicked before the map is chosen and twice more after it, each
    // time on whatever the menu then shows.
    for (const char* button : {"Create", "DeathMatchMap", "Create", "Create"}) {
        robin.Click(button);
    }
    party.AwaitMatch(robin);
    EXPECT_EQ(robin.Logged("##### Loaded scene: DeathMatchMap #####"), 1);

    std::vector<Client*> players{&robin};
    for (const char* name : {"Marian", "Tuck"}) {
        DriverProcess& guest = party.Add(name);
        guest.GoToMainMenu();
        party.OpenBrowser(guest);
        // Refresh is clicked at each look, so the list is asked for again until the room turns up
        // in it.
        party.Await("the room under PvP", [&] {
            guest.Click("Refresh");
            return guest.Shows("PvP") && guest.HasButton("Join");
        });
        guest.Click("Join");
        party.AwaitMatch(guest);
        EXPECT_TRUE(guest.Shows("Waiting for the host"));
        EXPECT_FALSE(guest.HasButton("Start"));
        players.push_back(&guest);
    }
    // Tuck is the last to join. Starting before the master knows of him could begin the match with
    // a player short.
    party.AwaitLog(robin, "Player Tuck joined the game");
    party.Step(2);
    robin.Click("Start");
    std::set<std::string> platforms;
    for (Client* player : players) {
        party.AwaitLog(*player, "DeathMatchGameController state: Playing");
        party.AwaitLog(*player, "The player's view opens");
    }
    party.Step(2);
    for (Client* player : players) {
        // Gathered after the extra two seconds, so that each log holds its player's move from the
        // waiting area. Equal lines merge in the set, so two players on one platform would leave
        // fewer than three.
        platforms.insert(LastPlatform(*player));
        EXPECT_THAT(player->Errors(), IsEmpty());
    }
    EXPECT_EQ(platforms.size(), 3u) << "each on a platform of his own";
    EXPECT_FALSE(platforms.contains("Moved to platform 0"));
}

} // namespace
} // namespace Halvesk
