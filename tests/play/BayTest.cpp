#include "support/Party.h"

#include <map>
#include <optional>

namespace Halvesk {
namespace {

using testing::IsEmpty;

std::map<int, std::string> EnemiesOf(Client& player) {
    std::map<int, std::string> enemies;
    for (const FoundObject& enemy : player.Find("EnemyInfo")) {
        enemies[enemy.viewId] = enemy.path;
    }
    return enemies;
}

std::vector<std::string> BayLaunch(const std::string& group) {
    return {"--launch", "DirectLaunch:Bay", "--group", group};
}

/// Once the host's start window shows, he starts the match.
bool Started(Party& party, DriverProcess& host) {
    if (!party.StepUntil([&] { return host.Logged("state: Menu") > 0 && host.HasButton("Start"); }, 60)) {
        return false;
    }
    party.Step(1);
    host.Click("Start");
    return true;
}

/// Whether a player who has come plays in the match with that many in the room. The party steps more slowly while he
/// loads.
bool Playing(Party& party, DriverProcess& player, std::size_t players) {
    party.pace = 0.3f;
    const bool playing = party.StepUntil(
        [&] {
            const Json room = player.Do("room");
            return player.Logged("state: Playing") > 0 && room["players"].size() == players;
        },
        60);
    party.pace = 0.1f;
    return playing;
}

/// Where the player sees the fisher who sails outside the harbour, if he sees exactly one.
std::optional<Vector3> FisherOf(Client& player) {
    const std::vector<FoundObject> seen = player.Find("BezierFollower");
    if (seen.size() != 1) {
        return std::nullopt;
    }
    return seen[0].position;
}

TEST(Bay, TheSameSeedPlaysTheSameWavesOnTheHarbour) {
    const auto play = [](const std::string& seed) {
        const TemporaryFolder folder;
        DriverProcess game(folder.Path(), {"--seed", seed});
        game.StartMatch("Bay");
        EXPECT_EQ(game.Logged("Loaded scene: BayEnvironmentPC"), 1);
        game.Do("autoplay on");
        game.Until("##### Wave 3 ", 300);
        game.Step(20);
        EXPECT_THAT(game.Errors(), IsEmpty());
        const Json enemies = game.Do("find EnemyInfo");
        EXPECT_FALSE(enemies["objects"].empty()) << "the third wave is on the quays";
        return Json{game.Log(), game.Texts(), enemies};
    };
    const Json first = play("7");
    EXPECT_EQ(play("7"), first);
}

/// Two players in their own processes, with the real server.
TEST(Bay, TwoPlayersHoldTheHarbourAndSeeTheSameEnemies) {
    Party party;
    DriverProcess& host = party.Add("Host", BayLaunch("4"));
    ASSERT_TRUE(Started(party, host));
    DriverProcess& guest = party.Add("Guest", BayLaunch("4"));
    ASSERT_TRUE(Playing(party, guest, 2));
    EXPECT_EQ(guest.Logged("Loaded scene: BayEnvironmentPC"), 1);

    // The fisher out past the mole sails on the master's word: the guest sees him beside the master's, under way.
    const std::optional<Vector3> setOut = FisherOf(host);
    ASSERT_TRUE(setOut);
    EXPECT_TRUE(party.StepUntil(
        [&] {
            const std::optional<Vector3> hosts = FisherOf(host);
            const std::optional<Vector3> guests = FisherOf(guest);
            return hosts && guests && Distance(*hosts, *setOut) > 5 && Distance(*hosts, *guests) < 1.5f;
        },
        20));

    host.Do("autoplay on");
    guest.Do("autoplay on");
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("##### Wave 2 ") > 0; }, 400));
    // What the master sends, the guest has a slice or two later: both see the same enemies once a slice has passed
    // with none coming or going.
    EXPECT_TRUE(party.StepUntil(
        [&] {
            const std::map<int, std::string> hosts = EnemiesOf(host);
            return !hosts.empty() && EnemiesOf(guest) == hosts;
        },
        60));
    EXPECT_THAT(host.Errors(), IsEmpty());
    EXPECT_THAT(guest.Errors(), IsEmpty());
}

/// A boat as one player sees it.
struct BoatSeen {
    Vector3 position;
    bool docked = false;
    bool bridgeOpen = false;
    bool onFire = false;
};

std::map<int, BoatSeen> BoatsOf(Client& player) {
    const Json answer = player.Do("find BoatController");
    std::map<int, BoatSeen> boats;
    for (const Json& boat : answer["objects"]) {
        const Json& at = boat["position"];
        boats[boat["viewId"].get<int>()] = {.position = {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()},
                                            .docked = boat["docked"].get<bool>(),
                                            .bridgeOpen = boat["bridgeOpen"].get<bool>(),
                                            .onFire = boat["onFire"].get<bool>()};
    }
    return boats;
}

/// The first boat that the player sees in that state, or 0.
int BoatWhere(Client& player, const std::function<bool(const BoatSeen&)>& state) {
    for (const auto& [view, boat] : BoatsOf(player)) {
        if (state(boat)) {
            return view;
        }
    }
    return 0;
}

/// Whether the other player sees that boat in the same state, within that distance of where the first sees it.
bool SeesTheSame(Client& first, Client& other, int view, float distance) {
    const std::map<int, BoatSeen> firsts = BoatsOf(first);
    const std::map<int, BoatSeen> others = BoatsOf(other);
    const auto mine = firsts.find(view);
    const auto theirs = others.find(view);
    return mine != firsts.end() && theirs != others.end() &&
           Distance(mine->second.position, theirs->second.position) < distance &&
           mine->second.docked == theirs->second.docked && mine->second.bridgeOpen == theirs->second.bridgeOpen &&
           mine->second.onFire == theirs->second.onFire;
}

/// Host and guest in their own processes, with the real server, and a third player who comes while a boat is docked.
TEST(Bay, EveryPlayerSeesTheBoatsSailDockOpenTheirBridgeAndSinkAsTheMasterDoes) {
    Party party;
    DriverProcess& host = party.Add("Host", BayLaunch("5"));
    ASSERT_TRUE(Started(party, host));
    DriverProcess& guest = party.Add("Guest", BayLaunch("5"));
    ASSERT_TRUE(Playing(party, guest, 2));
    host.Do("autoplay on");
    guest.Do("autoplay on");

    // The second wave's boat comes in from the open sea.
    int boat = 0;
    ASSERT_TRUE(party.StepUntil(
        [&] {
            boat = BoatWhere(host, [](const BoatSeen& seen) { return seen.position.z < 300; });
            return boat != 0;
        },
        400));
    EXPECT_TRUE(party.StepUntil([&] { return SeesTheSame(host, guest, boat, 1.5f); }, 20)) << "under way";

    ASSERT_TRUE(party.StepUntil(
        [&] {
            const std::map<int, BoatSeen> boats = BoatsOf(host);
            return boats.contains(boat) && boats.at(boat).bridgeOpen;
        },
        200));
    EXPECT_TRUE(party.StepUntil([&] { return SeesTheSame(host, guest, boat, 0.05f); }, 10)) << "at the quay";

    // A latecomer finds it at the quay with its bridge down.
    DriverProcess& latecomer = party.Add("Latecomer", BayLaunch("5"));
    ASSERT_TRUE(Playing(party, latecomer, 3));
    EXPECT_TRUE(party.StepUntil(
        [&] {
            const std::map<int, BoatSeen> boats = BoatsOf(host);
            return boats.contains(boat) && boats.at(boat).docked && SeesTheSame(host, latecomer, boat, 0.05f);
        },
        10))
        << "The boat left before the latecomer saw it docked";

    // The guest goes to the lookout nearest the boat and shoots it down, and everybody sees it burn and sink where the
    // master does.
    host.Do("autoplay off");
    guest.Do("autoplay off");
    const Vector3 berth = BoatsOf(host).at(boat).position;
    const std::vector<FoundObject> platforms = guest.Find("TeleportCollider");
    ASSERT_FALSE(platforms.empty());
    const FoundObject& lookout = *std::ranges::min_element(
        platforms, {}, [&](const FoundObject& platform) { return Distance(platform.position, berth); });
    guest.Shoot(lookout.position + Axis::Up * 3.5f);
    party.Step(2);
    ASSERT_TRUE(party.StepUntil(
        [&] {
            const std::map<int, BoatSeen> boats = BoatsOf(guest);
            if (!boats.contains(boat)) {
                return false;
            }
            if (boats.at(boat).onFire) {
                return true;
            }
            guest.Shoot(boats.at(boat).position + Vector3{0, 1.5f, 0});
            return false;
        },
        120));
    EXPECT_TRUE(party.StepUntil(
        [&] { return SeesTheSame(host, guest, boat, 0.5f) && SeesTheSame(host, latecomer, boat, 0.5f); }, 20))
        << "burning";
    EXPECT_TRUE(party.StepUntil(
        [&] {
            return !BoatsOf(host).contains(boat) && !BoatsOf(guest).contains(boat) &&
                   !BoatsOf(latecomer).contains(boat);
        },
        120))
        << "sunk and gone";
    EXPECT_THAT(host.Errors(), IsEmpty());
    EXPECT_THAT(guest.Errors(), IsEmpty());
    EXPECT_THAT(latecomer.Errors(), IsEmpty());
}

} // namespace
} // namespace Halvesk
