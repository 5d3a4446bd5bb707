/*
 * Plays the two escort maps in real game processes, which are driven by commands and judged by
 * their logs, window texts and found objects. EscortAlone runs its tests once for each map with a
 * single player, to a won end, to a lost end, and twice over with one seed. EscortTogether puts
 * several processes in one room and compares what each of them sees. The helpers turn a process's
 * answers into plain values, so that two moments or two players can be compared with ==. Game time
 * passes as the tests step or wait, so a value read before a step is a snapshot from before it.
 */
#include "play/WaveWalk.h"
#include "support/Friends.h"
#include "support/Party.h"

#include <gmock/gmock.h>

#include <set>

namespace Halvesk {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// Long enough for four stages with every stop on the way.
constexpr float LongestEscort = 900;

struct EscortMap {
    // Also ends the name of each test run on this map, so it must be unique and hold nothing but
    // letters, digits and underscores, or googletest rejects the suite.
    const char* name;
    /// The other escort map, which the vote chooses.
    const char* other;
    /// What moves the cart there.
    const char* mover;
    /// What the game-over window says when the cart is lost.
    const char* lost;
};

// Each entry names the other one as `other`. The tests with several players host maps[0], and the
// vote there expects the button and the scene of its `other`.
const EscortMap maps[] = {
    {"EscortThePayload_HV_LS", "DwarfMine", "CarriageCartBehaviourController", "The carriage has been destroyed"},
    {"DwarfMine", "EscortThePayload_HV_LS", "DwarfController", "The dwarves have fallen"}};

// Expected after a win and ruled out after a loss, while `lost` is treated the other way round, so
// a window that showed both endings would fail both tests.
constexpr const char* Delivered = "Cart successfully delivered!";

// Keeps the order in which the game lists the objects. Comparing two results with == therefore
// asks for the same objects in the same order at exactly the same places. The list is empty if
// nothing of that kind is found.
std::vector<Vector3> PlacesOf(Client& game, const std::string& kind) {
    std::vector<Vector3> places;
    for (const FoundObject& found : game.Find(kind)) {
        places.push_back(found.position);
    }
    return places;
}

/// The scenes that its log says are loaded now.
std::set<std::string> LoadedScenes(const Client& game) {
    std::set<std::string> loaded;
    // Replays the log from its start, so the last change to a scene decides: loaded, unloaded and
    // loaded again counts as loaded.
    for (const std::string& line : game.Log()) {
        for (const std::string_view change : {"Loaded scene: ", "Unloading scene: "}) {
            const std::size_t at = line.find(change);
            if (at == std::string::npos) {
                continue;
            }
            std::string scene = line.substr(at + change.size());
            // Whatever follows the name after a space is dropped. Without a space, find gives npos
            // and substr keeps the whole rest of the line.
            scene = scene.substr(0, scene.find(' '));
            if (change.starts_with("Loaded")) {
                loaded.insert(scene);
            } else {
                loaded.erase(scene);
            }
        }
    }
    return loaded;
}

/// The stage of the platform that the log says its player was last moved to; every stage has four.
int StageOfLastMove(const Client& game) {
    // Both iterators below must come from the same log. Should Log return a copy, this reference
    // keeps it alive until the function returns.
    const auto& log = game.Log();
    const auto last = std::ranges::find_if(log.rbegin(), log.rend(), [](const std::string& line) {
        return line.find("Moved to platform ") != std::string::npos;
    });
    if (last == log.rend()) {
        // Never moved. No real platform gives a negative stage.
        return -1;
    }
    // 18 is the length of "Moved to platform ", and stoi stops at the first character that is no
    // digit. Stages count from zero here: platform 3 gives 3 / 4 = 0, the first stage, and
    // platform 6 gives 1, the second.
    return std::stoi(last->substr(last->find("Moved to platform ") + 18)) / 4;
}

class EscortAlone : public testing::TestWithParam<EscortMap> {
public:
    static std::string Name(const testing::TestParamInfo<EscortMap>& info) { return info.param.name; }
};

TEST_P(EscortAlone, AutoplayTakesTheCartThroughEveryStageAndTheWayLeadsBack) {
    const EscortMap& map = GetParam();
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--seed", "1"});
    game.StartMatch(map.name);
    game.Do("autoplay on");

    // A pause mid-stage holds the cart and whoever moves it, and they go on afterwards.
    game.Step(30);
    game.Press("menu");
    game.Until("##### Game Paused");
    const std::vector<Vector3> held = PlacesOf(game, map.mover);
    // Two empty lists are equal, so without this the check of the pause would pass with no mover
    // found at all.
    ASSERT_FALSE(held.empty());
    game.Step(3);
    EXPECT_EQ(PlacesOf(game, map.mover), held);
    game.Click("Continue");
    // The cart may be held up by an enemy at first.
    for (int seconds = 0; seconds < 60 && PlacesOf(game, map.mover) == held; ++seconds) {
        game.Step(1);
    }
    EXPECT_NE(PlacesOf(game, map.mover), held);

    // The space after the number keeps "Wave 2 " from matching a longer number such as 20. Each
    // stage has the full time limit to itself.
    for (const char* stage : {"##### Wave 2 ", "##### Wave 3 ", "##### Wave 4 "}) {
        game.Until(stage, LongestEscort);
    }
    game.Until("GameController state: Over", LongestEscort);
    // Four stages have three passages between them, so at least three unloadings and three moves
    // are due. These are lower bounds, and further loads or moves do no harm.
    EXPECT_GE(game.Logged("Unloading scene: "), 3);
    EXPECT_GE(game.Logged("Loaded scene: "), 6);
    EXPECT_GE(game.Logged("Moved to platform "), 3);
    EXPECT_THAT(game.Texts(), Contains("Stage 4/4"));
    // It ends where the last gate opens, not on the way there.
    const std::vector<Vector3> gates = PlacesOf(game, "PayloadGate");
    // back() on an empty list is undefined, so the test must stop here if there is no gate. The
    // list's last gate is taken for the last on the way.
    ASSERT_FALSE(gates.empty());
    for (const Vector3& mover : PlacesOf(game, map.mover)) {
        EXPECT_LT(Distance(Flat(mover), Flat(gates.back())), 20) << "stopped short of the last gate";
    }
    game.Step(1);
    EXPECT_THAT(game.Texts(), Contains(Delivered));
    EXPECT_THAT(game.Texts(), Not(Contains(map.lost)));
    game.Step(7);
    game.Click("Restart");
    game.Click("Yes");
    // Restart leads to the match's own menu state, not to the main menu, which is why the test
    // still has to quit from there.
    game.Until("GameController state: Menu");
    game.Step(2);
    game.Press("menu");
    QuitToTheMainMenu(game);
}

// Autoplay is never switched on here, so nobody defends the cart.
TEST_P(EscortAlone, UndefendedTheCartIsDestroyedAndTheMatchEnds) {
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--seed", "1"});
    game.StartMatch(GetParam().name);
    game.Until("GameController state: Over", LongestEscort);
    EXPECT_EQ(game.Logged("##### Wave 4 "), 0) << "the cart reached the last stage without a shot";
    game.Step(1);
    EXPECT_THAT(game.Texts(), Contains(GetParam().lost));
    EXPECT_THAT(game.Texts(), Not(Contains(Delivered)));
    EXPECT_THAT(game.Texts(), Contains("Stage:")) << "the window counts stages, not waves";
    game.Step(7);
    game.Click("Restart");
    game.Click("Yes");
    game.Until("GameController state: Menu");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_P(EscortAlone, TheSameSeedPlaysTheSameEscort) {
    const auto play = [](const std::string& seed) {
        // A fresh folder for each run, so that nothing saved by one run can change the next.
        const TemporaryFolder folder;
        DriverProcess game(folder.Path(), {"--seed", seed});
        game.StartMatch(GetParam().name);
        game.Do("autoplay on");
        game.Step(90);
        // The log tells how the run went, the enemies and the mover where it stands after 90
        // seconds. Held in one value, a difference in any of the three makes the runs unequal.
        return Json{game.Log(), game.Do("find EnemyInfo"), game.Do(std::string("find ") + GetParam().mover)};
    };
    const Json first = play("7");
    EXPECT_EQ(play("7"), first);
    // Without this, a game that ignored its seed would pass too.
    EXPECT_NE(play("8"), first);
}

INSTANTIATE_TEST_SUITE_P(Maps, EscortAlone, testing::ValuesIn(maps), EscortAlone::Name);

TEST(EscortTogether, ALatecomerAndALostMasterLeaveTheEscortGoingAndTheVoteLoadsTheOtherMap) {
    Friends party;
    // The master is held as a DriverProcess because the test kills it later; the others need no
    // more than a Client.
    DriverProcess& master = party.Add("Robin");
    Client& marian = party.Add("Marian");
    Client& latecomer = party.Add("Will");
    const std::vector survivors{&marian, &latecomer};
    party.Host(master, maps[0].name);
    party.Join(marian);
    master.Click("Start");
    // The cast gives both elements the type Client*, without which the braced list has no common
    // type and does not compile.
    for (Client* player : {static_cast<Client*>(&master), &marian}) {
        player->Do("autoplay on");
    }
    party.Await(
        "the second stage", [&] { return master.Logged("##### Wave 2 ") > 0; }, LongestEscort);
    party.Step(20);

    // The latecomer stands on a platform of the current stage, with the cart where the others have it.
    party.Join(latecomer);
    party.Step(5);
    const std::vector<Vector3> cart = PlacesOf(master, "CartController");
    const std::vector<Vector3> seen = PlacesOf(latecomer, "CartController");
    // Exactly one cart: a second one would mean that joining late had made a copy, and with none
    // seen[0] would be out of range.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_LT(Distance(cart.at(0), seen[0]), 3);
    EXPECT_EQ(latecomer.Do("room")["properties"]["waveIndex"], master.Do("room")["properties"]["waveIndex"]);
    // On a platform of the same stage as the others, amid that stage's scenes and no others.
    EXPECT_GE(StageOfLastMove(marian), 1);
    EXPECT_EQ(StageOfLastMove(latecomer), StageOfLastMove(marian));
    EXPECT_EQ(LoadedScenes(latecomer), LoadedScenes(master));
    // A slot that the latecomer sees taken is one that the master has given.
    const auto occupants = [](Client& game) {
        std::set<int> held;
        const Json found = game.Do("find EnemySlotInfo");
        for (const Json& slot : found["objects"]) {
            held.insert(slot["occupant"].get<int>());
        }
        // -1 marks a free slot.
        held.erase(-1);
        return held;
    };
    const std::set<int> given = occupants(master);
    // Checked in one direction: the latecomer may not have heard yet of a slot that the master has
    // filled, but must not show an occupant unknown to the master.
    for (const int occupant : occupants(latecomer)) {
        EXPECT_TRUE(given.contains(occupant)) << occupant;
    }
    latecomer.Do("autoplay on");

    master.Kill();
    // The server takes real seconds to give up a lost player, so the games run in real time until
    // it has. Afterwards the pace goes back to 0 for the long wait.
    party.pace = 1;
    party.Await("a new master", [&] {
        const Json room = marian.Do("room");
        // Being master is not enough: the room must also have shrunk to the two survivors, or the
        // dead master would still be counted in it.
        return room["isMaster"] == true && room["players"].size() == survivors.size();
    });
    party.pace = 0;
    party.slicesPerSync = 5;
    // Either ending will do, since this state is logged both when the cart arrives and when it is
    // destroyed.
    for (Client* player : survivors) {
        party.AwaitLog(*player, "GameController state: Over", 1, LongestEscort);
    }
    // Both vote for the same map, so the result does not hang on how a tie is settled. Both votes
    // are cast before either player is asked about the new scene.
    for (Client* player : survivors) {
        party.AwaitButton(*player, maps[0].other, 60);
        player->Click(maps[0].other);
    }
    for (Client* player : survivors) {
        party.AwaitLog(*player, std::string("Loaded scene: ") + maps[0].other);
        party.AwaitMatch(*player);
        EXPECT_THAT(player->Errors(), IsEmpty());
    }
}

/// What an ordinary player might pretend to be the master's word on: who stands on which platform, the stage, the
/// cart and its slots. Each process keeps its own view of them.
struct EscortAsSeen {
    Json waveIndex;
    std::vector<Vector3> players;
    Vector3 cart;
    // One entry for each slot in the order listed, with -1 for a free one, so a change of place
    // between two slots shows as well.
    std::vector<int> occupants;
    // Log lines about moves, scenes and stages, all counted together. The log keeps a line even if
    // its effect is undone, so a move there and back still raises the count.
    std::size_t movesAndStages = 0;

    static EscortAsSeen In(Client& game) {
        EscortAsSeen seen{.waveIndex = game.Do("room")["properties"]["waveIndex"],
                          .players = PlacesOf(game, "TeleportPlatformHolder"),
                          .cart = game.Find("CartController").at(0).position};
        const Json slots = game.Do("find EnemySlotInfo");
        for (const Json& slot : slots["objects"]) {
            seen.occupants.push_back(slot["occupant"]);
        }
        for (const char* change : {"Moved to platform", "Loaded scene: ", "Unloading scene: ", "##### Wave "}) {
            seen.movesAndStages += game.Logged(change);
        }
        return seen;
    }
};

TEST(EscortTogether, AMasterOnlyCallForgedByAnOrdinaryPlayerChangesNothing) {
    Friends party;
    DriverProcess& master = party.Add("Robin");
    DriverProcess& forger = party.Add("Marian");
    DriverProcess& watcher = party.Add("Will");
    const std::vector<Client*> everybody{&master, &forger, &watcher};
    party.Host(master, maps[0].name);
    party.Join(forger);
    party.Join(watcher);
    master.Click("Start");

    // Nobody shoots, so the first attackers reach the cart and stand at their slots while it waits for them to go.
    const auto attacker = [&] {
        // Gives the occupant of the first slot that is taken, or -1 while the cart has no
        // attacker.
        const Json slots = master.Do("find EnemySlotInfo");
        for (const Json& slot : slots["objects"]) {
            if (slot["occupant"] != -1) {
                return slot["occupant"].get<int>();
            }
        }
        return -1;
    };
    party.Await(
        "an attacker at the cart", [&] { return attacker() != -1; }, LongestEscort);
    party.Step(3);
    std::vector<EscortAsSeen> before;
    for (Client* player : everybody) {
        before.push_back(EscortAsSeen::In(*player));
    }
    // Four sides of three slots make 12. This also confirms that the first forged table below has
    // the shape of the real one.
    ASSERT_EQ(before[0].occupants.size(), 12u);

    const auto viewOf = [&](const std::string& kind) { return std::to_string(forger.Find(kind).at(0).viewId); };
    const std::string cart = viewOf("CartController");
    const std::string platforms = viewOf("PayloadTeleportController");
    const std::string teleports = viewOf("TeleportController");
    // Far beyond the distances allowed at the end, so a cart that obeyed would be noticed.
    const std::string far = R"({"vector":[5000,0,5000]})";
    const std::string slotsView = viewOf("EnemiesSlotsController");
    // The cart's four sides of three slots each, every slot held by one attacker; and two shapes that are not theirs.
    const Json oneAttackerEverywhere(4, Json(3, attacker()));
    std::vector<std::string> forged{
        "call " + slotsView + " SynchronizeSlots All '[" + oneAttackerEverywhere.dump() + "]'",
        "call " + slotsView + " SynchronizeSlots All '[" + Json(3, Json(3, attacker())).dump() + "]'",
        "call " + slotsView + " SynchronizeSlots All '[" + Json(5, Json(2, attacker())).dump() + "]'",
        "call " + viewOf("WavesController") + " OnNextWaveStartedCallback All",
        "call " + viewOf("WavesProgressMessagess") + " RPCDisplayWaveNumberMessage All '[6]'",
        "call " + cart + " RPCSsynchronizeTransform All '[" + far + R"(,{"quaternion":[0,0,0,1]},)" + far + "]'",
        "call " + cart + " RPCSynchronize All '[" + far + ",5.0]'",
        "call " + cart + " RPCSetCurrentDistanceOnSpline All '[900.0]'",
        "call " + cart + " RPCSetRoutePoints All '[0,1]'",
        "call " + cart + " SendPositionOnRoad All '[900.0]'",
        "call " + cart + " RpcEndroute All",
    };
    // Everybody to each platform there is, and to some that there are not.
    const int platformCount = static_cast<int>(forger.Find("TeleportCollider").size());
    // With 16 platforms, numbered 0 to 15, this runs from -1 to 17, so that -1, 16 and 17 name no
    // platform.
    for (int index = -1; index <= platformCount + 1; ++index) {
        forged.push_back("call " + platforms + " RPCMovePlayer All '[" + std::to_string(index) + "]'");
        forged.push_back("call " + teleports + " RPCTeleportLocalPlayer All '[" + std::to_string(index) + "]'");
    }
    forged.push_back("call " + platforms + " RPCMovePlayer All '[99999]'");
    for (const std::string& call : forged) {
        forger.Do(call);
    }
    party.Step(3);

    const Vector3 masterCart = master.Find("CartController").at(0).position;
    for (std::size_t index = 0; index < everybody.size(); ++index) {
        SCOPED_TRACE(index);
        const EscortAsSeen after = EscortAsSeen::In(*everybody[index]);
        EXPECT_EQ(after.waveIndex, before[index].waveIndex);
        EXPECT_EQ(after.movesAndStages, before[index].movesAndStages);
        EXPECT_EQ(after.players, before[index].players);
        // The first bound catches a cart that has left the master's. The second catches one that
        // jumped for everybody alike, the master included, which the first would miss.
        EXPECT_LT(Distance(after.cart, masterCart), 3);
        EXPECT_LT(Distance(after.cart, before[index].cart), 10);
        std::vector<int> held = after.occupants;
        std::erase(held, -1);
        // A set drops duplicates: occupants 5, 5 and -1 leave two held slots but one attacker, and
        // 1 is not 2.
        EXPECT_EQ(std::set(held.begin(), held.end()).size(), held.size()) << "an attacker in two slots";
        if (everybody[index] != &master) {
            EXPECT_EQ(after.occupants, before[index].occupants);
        }
        EXPECT_THAT(everybody[index]->Errors(), IsEmpty());
    }
    // Shows that forged calls did reach the master and were refused there; otherwise the checks
    // above would also pass if nothing had been sent.
    EXPECT_GT(master.Logged("that player may not send it"), 0);
}

} // namespace
} // namespace Halvesk
