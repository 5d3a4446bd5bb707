/*
 * Checks how the choice of maps lays out co-op and deathmatch maps, and what a finished vote
 * writes into the room. The tests spawn the cards, or a whole vote, straight into a scene and read
 * back the cards, texts and pictures that were built. Empty scenes are registered before the cards
 * are made, so that the maps count as playable. The last test drives a vote from its opening to
 * its winner and compares the room's properties with the catalogue's entry.
 */
#include "content/Builds.h"
#include "content/windows/MapThumbnails.h"
#include "content/windows/WindowKit.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "lobby/mapvote/MapVoteWindowMController.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/system/Strings.h"
#include "support/SceneTest.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// Two wave maps and a deathmatch map that can be played, and the vote's window with a card for each.
class MapChoiceAcrossModesTest : public SceneTest {
protected:
    // A scene is registered only where none exists, so a map that already has one keeps it. The
    // room is created after the network goes offline, so no connector or server is needed.
    MapChoiceAcrossModesTest() {
        ChooseBuild("development");
        for (const MapNames map : {MapNames::ElvenTown, MapNames::HumanCastle, MapNames::DeathMatchMap}) {
            if (!Scenes::Exists(ToText(map))) {
                Scenes::Register(ToText(map), [](Scene&) {});
            }
        }
        Network::SetOffline(true);
        Network::CreateRoom("Test");
    }

    // Keeps the order of the cards and any duplicates, since the tests compare the order as well
    // as the names.
    static std::vector<MapNames> Offered(const std::vector<Ref<MapThumbnailController>>& cards) {
        std::vector<MapNames> names;
        for (const Ref<MapThumbnailController>& card : cards) {
            names.push_back(card->Map()->MapName);
        }
        return names;
    }

    /// A match's vote, with a card for every map.
    static MapVotingController& AddVote() {
        // The vote and its window point at each other: the chooser passes a click on to the vote,
        // and the vote fills and opens the window. Both links are set inside the callback, while
        // the object is being built.
        SceneObject& root = Spawn([](SceneObject& object) {
            object.Add<NetworkView>();
            auto& vote = object.Add<MapVotingController>();
            Area window = AddCanvas(object, "MapVoteWindow", {1300, 700});
            // The window starts closed; a test opens it with OpenMapVoteWindow.
            window.Object().SetActive(false);
            auto& chooser = window.Object().Add<MapVoteWindowMController>();
            chooser.mapVotingController = vote;
            vote.MapVoteWindow = window.Object();
            // The strip for the timer is cut off before the cards are laid out, so that they share
            // only what is left.
            vote.timerText = AddLabel(window.CutBottom(60));
            vote.mapOptions = AddMapThumbnails(window, chooser);
        });
        return *root.Get<MapVotingController>();
    }

    /// The texts of the window's own, not the cards'.
    static std::vector<std::string> Headings(const SceneObject& window) {
        // Inactive texts count too, and a text belongs to a card if a thumbnail controller is
        // among its parents. The timer's label of AddVote would count as a heading, but the
        // windows examined with this have none.
        std::vector<std::string> texts;
        for (const Ref<Text>& text : window.GetAllInChildren<Text>(Inactive::Include)) {
            if (!text->Object().GetInParents<MapThumbnailController>()) {
                texts.push_back(text->text);
            }
        }
        return texts;
    }
};

TEST_F(MapChoiceAcrossModesTest, DeathmatchMapsComeLastUnderTheirOwnHeadingAndNeverAlone) {
    // Fixed texts, so that the headings can be compared word for word.
    CoreTexts::lbCoOp = "Co-op";
    CoreTexts::lbPvP = "PvP";
    // Fills `offered` while the object is being built, so the list is complete when the call
    // returns.
    const auto choice = [](const char* name, MapModes modes, std::vector<MapNames>& offered) -> SceneObject& {
        return Spawn([&](SceneObject& root) {
            const Area cards = AddCanvas(root, name, {1300, 700});
            offered = Offered(AddMapThumbnails(cards, root.Add<MapVoteWindowMController>(), modes));
        });
    };
    std::vector<MapNames> offered;
    const SceneObject& every = choice("Every", MapModes::Every, offered);
    // An empty list would make both back() here and end() - 1 further down invalid.
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.back(), MapNames::DeathMatchMap);
    // No co-op map may follow a deathmatch map: wave, wave, deathmatch passes, while wave,
    // deathmatch, wave fails.
    EXPECT_TRUE(std::ranges::is_partitioned(offered, [](MapNames map) {
        return MapsCatalogue().GetMapObjectBasedOnGivenMapName(map)->GameType != GameType::Deathmatch;
    }));
    EXPECT_EQ(Headings(every), (std::vector<std::string>{"Co-op", "PvP"}));

    std::vector<MapNames> single;
    const SceneObject& coop = choice("Coop", MapModes::CoopOnly, single);
    // Dropping just the last map is enough because the fixture makes a single deathmatch map
    // playable. Registering a second one would break this line.
    EXPECT_EQ(single, std::vector<MapNames>(offered.begin(), offered.end() - 1));
    EXPECT_EQ(Headings(coop), std::vector<std::string>{}) << "one kind needs no heading";
}

TEST_F(MapChoiceAcrossModesTest, WithEveryMapOnTheChoiceEachBadgeLeavesMostOfItsPictureInSight) {
    for (const Map& map : MapsCatalogue().Maplist) {
        // Every map but those of the menu's type gets a scene, to crowd the choice as much as the
        // catalogue can.
        if (map.GameType != GameType::Menu && !Scenes::Exists(ToText(map.MapName))) {
            Scenes::Register(ToText(map.MapName), [](Scene&) {});
        }
    }
    std::vector<Ref<MapThumbnailController>> cards;
    Spawn([&](SceneObject& root) {
        // As the windows do, the cards have the room of a row of each kind, and more for each further row.
        const Area choice = AddCanvas(root, "Choice", {1300, 560 + MapThumbnailsExtraHeight(1300)});
        cards = AddMapThumbnails(choice, root.Add<MapVoteWindowMController>());
    });
    ASSERT_GE(cards.size(), 15u) << "rows of five, the cards at their smallest";
    const auto area = [](const Widget& widget) { return widget.size.x * widget.size.y; };
    for (const Ref<MapThumbnailController>& card : cards) {
        SCOPED_TRACE(ToText(card->Map()->MapName));
        const Image& picture = *card->mapThumbnailVisualsController->mapImageSelected;
        // The badge is the smallest plate under the whole of the players' count.
        const Text& count = *card->mapThumbnailDescription;
        // The count's centre is brought into the space of the plate's parent, where the plate's
        // own position is given, so the two can be subtracted. The count fits if its offset plus
        // half its size stays within half the plate, on both axes: a count 40 wide, 30 off the
        // centre of a plate 100 wide, just fits, as 30 + 20 = 50.
        const auto isUnderCount = [&](const Image& plate) {
            const Vector3 at = plate.Object().Parent()->InverseTransformPoint(count.Object().Position());
            const Vector2 offset = Vector2(at - plate.Object().LocalPosition());
            return plate.Object().name == "Plate" && std::abs(offset.x) + count.size.x / 2 <= plate.size.x / 2 &&
                   std::abs(offset.y) + count.size.y / 2 <= plate.size.y / 2;
        };
        const Image* badge = nullptr;
        for (const Ref<Image>& image : card->Object().GetAllInChildren<Image>(Inactive::Include)) {
            // A larger plate may lie under the count as well, so the smallest wins; of equal ones
            // the first found stays.
            if (isUnderCount(*image) && (!badge || area(*image) < area(*badge))) {
                badge = &*image;
            }
        }
        ASSERT_TRUE(badge);
        EXPECT_LT(area(*badge), area(picture) / 8);
        EXPECT_GT(badge->size.y, 20) << "tall enough to be read";
    }
}

TEST_F(MapChoiceAcrossModesTest, TheWinnerBringsItsGameTypeAndPlayerLimitIntoTheRoom) {
    const Maps& maps = MapsCatalogue();
    // A wave room votes for the deathmatch, and a deathmatch room for a wave map.
    for (const auto& [from, to] :
         {std::pair{MapNames::ElvenTown, MapNames::DeathMatchMap}, {MapNames::DeathMatchMap, MapNames::ElvenTown}}) {
        SCOPED_TRACE(ToText(to));
        const Map& start = *maps.GetMapObjectBasedOnGivenMapName(from);
        const Map& winner = *maps.GetMapObjectBasedOnGivenMapName(to);
        // The room starts out with the other map's values and a limit of 1, so that a property the
        // vote forgot to write would show.
        RoomPropertiesController::SetGameMap(start.MapName);
        RoomPropertiesController::SetGameType(start.GameType);
        RoomPropertiesController::SetMaxPlayers(1);
        MapVotingController& vote = AddVote();
        vote.OpenMapVoteWindow();
        vote.Vote(to);
        // Long enough for the vote to run out and settle its winner.
        Step(11);
        EXPECT_EQ(RoomPropertiesController::GetGameMap(), winner.MapName);
        EXPECT_EQ(RoomPropertiesController::GetGameType(), winner.GameType);
        EXPECT_EQ(RoomPropertiesController::GetMaxPlayers(), winner.MaximumNumberOfPlayersAllowed);
        // Compares addresses: the game must point at the catalogue's own entry, not at a copy.
        EXPECT_EQ(GameInfoCore::MapInfo, &winner);
    }
}

} // namespace
} // namespace Halvesk
