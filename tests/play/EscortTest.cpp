#include "support/Friends.h"
#include "support/Party.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Long enough for four stages with every stop on the way.
constexpr float LongestEscort = 900;

struct EscortMap {
    const char* name;
    /// The other escort map, which the vote chooses.
    const char* other;
    /// What moves the cart there.
    const char* mover;
};

const EscortMap maps[] = {{"EscortThePayload_HV_LS", "DwarfMine", "CarriageCartBehaviourController"},
                          {"DwarfMine", "EscortThePayload_HV_LS", "DwarfController"}};

std::vector<Vector3> PlacesOf(Client& game, const std::string& kind) {
    std::vector<Vector3> places;
    for (const FoundObject& found : game.Find(kind)) {
        places.push_back(found.position);
    }
    return places;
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
    ASSERT_FALSE(held.empty());
    game.Step(3);
    EXPECT_EQ(PlacesOf(game, map.mover), held);
    game.Click("Continue");
    // The cart may be held up by an enemy at first.
    for (int seconds = 0; seconds < 60 && PlacesOf(game, map.mover) == held; ++seconds) {
        game.Step(1);
    }
    EXPECT_NE(PlacesOf(game, map.mover), held);

    for (const char* stage : {"##### Wave 2 ", "##### Wave 3 ", "##### Wave 4 "}) {
        game.Until(stage, LongestEscort);
    }
    game.Until("GameController state: Over", LongestEscort);
    EXPECT_GE(game.Logged("Unloading scene: "), 3);
    EXPECT_GE(game.Logged("Loaded scene: "), 6);
    EXPECT_GE(game.Logged("Moved to platform "), 3);
    EXPECT_THAT(game.Texts(), Contains("Stage 4/4"));
    // It ends where the last gate opens, not on the way there.
    const std::vector<Vector3> gates = PlacesOf(game, "PayloadGate");
    ASSERT_FALSE(gates.empty());
    for (const Vector3& mover : PlacesOf(game, map.mover)) {
        EXPECT_LT(Distance(Flat(mover), Flat(gates.back())), 20) << "stopped short of the last gate";
    }
    game.Step(8);
    game.Click("Restart");
    game.Click("Yes");
    game.Until("GameController state: Menu");
    game.Step(2);
    game.Press("menu");
    game.Click("Quit");
    game.Click("Yes");
    game.Until("Loaded scene: MainMenu");
    game.Step(1);
    EXPECT_TRUE(game.HasButton("Singleplayer"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_P(EscortAlone, UndefendedTheCartIsDestroyedAndTheMatchEnds) {
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--seed", "1"});
    game.StartMatch(GetParam().name);
    game.Until("GameController state: Over", LongestEscort);
    EXPECT_EQ(game.Logged("##### Wave 4 "), 0) << "the cart reached the last stage without a shot";
    game.Step(8);
    game.Click("Restart");
    game.Click("Yes");
    game.Until("GameController state: Menu");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_P(EscortAlone, TheSameSeedPlaysTheSameEscort) {
    const auto play = [](const std::string& seed) {
        const TemporaryFolder folder;
        DriverProcess game(folder.Path(), {"--seed", seed});
        game.StartMatch(GetParam().name);
        game.Do("autoplay on");
        game.Step(90);
        return Json{game.Log(), game.Do("find EnemyInfo"), game.Do(std::string("find ") + GetParam().mover)};
    };
    const Json first = play("7");
    EXPECT_EQ(play("7"), first);
    EXPECT_NE(play("8"), first);
}

INSTANTIATE_TEST_SUITE_P(Maps, EscortAlone, testing::ValuesIn(maps), EscortAlone::Name);

TEST(EscortTogether, ALatecomerAndALostMasterLeaveTheEscortGoingAndTheVoteLoadsTheOtherMap) {
    Friends party;
    DriverProcess& master = party.Add("Robin");
    Client& marian = party.Add("Marian");
    Client& latecomer = party.Add("Will");
    const std::vector survivors{&marian, &latecomer};
    party.Host(master, maps[0].name);
    party.Join(marian);
    master.Click("Start");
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
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_LT(Distance(cart.at(0), seen[0]), 3);
    EXPECT_EQ(latecomer.Do("room")["properties"]["waveIndex"], master.Do("room")["properties"]["waveIndex"]);
    latecomer.Do("autoplay on");

    master.Kill();
    party.pace = 1;
    party.Await("a new master", [&] {
        const Json room = marian.Do("room");
        return room["isMaster"] == true && room["players"].size() == survivors.size();
    });
    party.pace = 0;
    party.slicesPerSync = 5;
    for (Client* player : survivors) {
        party.AwaitLog(*player, "GameController state: Over", 1, LongestEscort);
    }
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

} // namespace
} // namespace Halvesk
