#include "foundation/maps/GameType.h"
#include "foundation/maps/MapNames.h"
#include "foundation/maps/Maps.h"
#include "platform/system/Strings.h"
#include "support/Friends.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

constexpr float LongestMatch = 900;

/// The vote offers every map, and the room's kind and size follow the map that won it, so the same room holds a wave
/// match and then a deathmatch, whose menu greets the master and the guest each in its own way.
TEST(VoteAcrossModesTest, AWaveMatchsVoteTakesTheRoomToADeathmatch) {
    Friends party;
    DriverProcess& master = party.Add("Robin");
    Client& guest = party.Add("Marian");
    const std::vector<Client*> players{&master, &guest};
    party.Host(master);
    party.Join(guest);
    master.Click("Start");
    party.slicesPerSync = 5; // The orcs take the town without anybody's help.
    for (Client* player : players) {
        party.AwaitLog(*player, "GameController state: Playing");
        party.AwaitLog(*player, "GameController state: Over", 1, LongestMatch);
    }
    // Every map that can be chosen is on the ballot, whatever its kind.
    const Maps catalogue = Maps::Load();
    for (Client* player : players) {
        party.AwaitButton(*player, "WinterDeathMatch", 60);
        for (const Map& map : catalogue.Maplist) {
            if (map.IsMapAvailable && map.GameType != GameType::Menu) {
                EXPECT_TRUE(player->HasButton(ToText(map.MapName))) << ToText(map.MapName);
            }
        }
        player->Click("WinterDeathMatch");
    }
    party.slicesPerSync = 1;
    for (Client* player : players) {
        party.AwaitLog(*player, "Loaded scene: WinterDeathMatch", 1, 60);
    }
    party.Await("the deathmatch's menu",
                [&] { return master.Shows("Start") && guest.Shows("Waiting for the host to start the game..."); });
    const Json room = guest.Do("room");
    EXPECT_EQ(room["properties"]["gameType"], static_cast<int>(GameType::Deathmatch));
    EXPECT_EQ(room["properties"]["gameMap"], static_cast<int>(MapNames::WinterDeathMatch));
    EXPECT_EQ(room["maxPlayers"], 4);
    for (Client* player : players) {
        EXPECT_THAT(player->Errors(), testing::IsEmpty());
    }
}

} // namespace
} // namespace Halvesk
