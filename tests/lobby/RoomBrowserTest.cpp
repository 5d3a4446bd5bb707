/*
 * Drives the room browser, the creation of a room and automatic joining against rooms that
 * hand-made clients hold open. The fixture launches the game into the main menu, and each test
 * then decides when rooms appear relative to the opening of the browser. That order matters, since
 * the list on the screen changes only on certain actions. The arcade test uses the plain fixture
 * instead, because it needs launch arguments of its own.
 */
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "lobby/LobbyFixture.h"
#include "lobby/arcade/AutoJoiner.h"
#include "lobby/browser/LobbyWindowsController.h"
#include "lobby/browser/ServerListElement.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Image.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;

class RoomBrowserTest : public LobbyFixture {
protected:
    RoomBrowserTest() {
        LaunchOnline({"--name", "Robin"});
        GoToMainMenu();
    }

    /// Each row's name; in brackets if its button is gone, and with a mark if it cannot be pressed.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Ref<ServerListElement>& row : Scenes::FindAll<ServerListElement>()) {
            const Collider& button = *row->joinButtonCollider;
            const std::string name = row->RoomName();
            // A missing button is looked for first, so such a row gets brackets whatever the state
            // of its collider.
            rows.push_back(!button.Object().IsActive() ? '(' + name + ')' : button.IsEnabled() ? name : name + '!');
        }
        return rows;
    }

    // Each room is unsuitable in its own way: its host fills the only place, it has a password,
    // its match is restarting, or its map's number is unknown.
    void OpenAwkwardRooms() {
        OpenRoom("A full", {}, 1);
        OpenRoom("B locked", Properties().Set(RoomKeys::isPassworded, true));
        OpenRoom("C over", Properties().Set(RoomKeys::gameState, GameStates::Restarting));
        OpenRoom("D nowhere", Properties().Set(RoomKeys::gameMap, 9999));
    }
};

TEST_F(RoomBrowserTest, SortsAndPagesRoomsAndOffersOnlyThoseThatCanBeJoined) {
    OpenAwkwardRooms();
    WireClient& host = OpenRoom("E");
    OpenRoom("F");
    OpenRoom("<b>G");
    OpenBrowser();
    // Seven rooms, six to a page: locked rooms come after the open ones and full ones last, which
    // leaves the full room for the second page.
    EXPECT_THAT(Rows(), ElementsAre("<b>G", "C over!", "(D nowhere)", "E", "F", "B locked"));
    for (const Ref<ServerListElement>& row : Scenes::FindAll<ServerListElement>()) {
        EXPECT_EQ(row->mapImage->IsEnabled(), row->RoomName() != "D nowhere") << "the picture of " << row->RoomName();
    }
    EXPECT_TRUE(Shows("<b>G"));
    Click("NextPage");
    // There are only two pages, so the second press must stay on the last.
    Click("NextPage");
    EXPECT_THAT(Rows(), ElementsAre("(A full)"));

    host.Close();
    Step(0.1f);
    EXPECT_THAT(Rows(), ElementsAre("(A full)")) << "rows must not move by themselves";
    Click("Refresh");
    // Without E six rooms are left, which fit on one page, so the view has to return from the
    // second.
    EXPECT_THAT(Rows(), ElementsAre("<b>G", "C over!", "(D nowhere)", "F", "B locked", "(A full)"));
}

TEST_F(RoomBrowserTest, ARoomThatHasGoneIsNotJoinedAndDoesNotSurviveAReconnect) {
    WireClient& first = OpenRoom("First");
    OpenBrowser();
    first.Close();
    WireClient& second = OpenRoom("Second");
    // The row still shows First, which has gone; pressing it must bring the list up to date
    // instead of joining.
    Click("Join");
    EXPECT_THAT(Rows(), ElementsAre("Second"));

    SceneObject& browser = Scenes::Find<LobbyWindowsController>()->Object();
    browser.SetActive(false);
    Network::Disconnect();
    // Second closes while the game is disconnected, so no news of it can arrive: the old list has
    // to be dropped on reconnecting.
    second.Close();
    Step(0.1f);
    browser.SetActive(true);
    EXPECT_TRUE(StepUntil(Network::InLobby));
    EXPECT_THAT(Rows(), testing::IsEmpty());
}

TEST_F(RoomBrowserTest, ATakenNameGivesTheViewAndThePointersBackForAnotherTry) {
    // Takes Robin0 to Robin998, so that a name made from the player's own and such a number is
    // refused. Being invisible, these rooms stay out of the list.
    for (int number = 0; number < 999; ++number) {
        Stranger().Create("Robin" + std::to_string(number), {.isVisible = false});
    }
    OpenBrowser();
    const auto create = [this] {
        for (const char* button : {"ElvenTown", "Create", "Create"}) {
            Click(button);
        }
        Step(2);
    };
    Click("Create");
    create();
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbErrorDuringRoomCreation));
    EXPECT_EQ(Logged("Loaded scene: MainMenu #"), 1);

    // Destroying the clients ends their rooms and frees the names for the second try.
    strangers.clear();
    Click("Back");
    create();
    EXPECT_EQ(Scenes::Active().Name(), "ElvenTown");
}

TEST_F(RoomBrowserTest, TheConnectingWindowSaysWhenThereIsNoServer) {
    NetworkRuntime::SetConnector([](std::string_view) { return nullptr; });
    OpenBrowser();
    EXPECT_TRUE(Shows("does not answer"));
    Click("Back");
    EXPECT_TRUE(HasButton("Connect_eu"));
}

TEST_F(RoomBrowserTest, AutoJoinPassesOverRoomsThatDoNotSuit) {
    OpenAwkwardRooms();
    OpenRoom("E");
    SettingsUtility::SetDefaultCloudRegionCode(CloudRegionCode::eu);
    Scenes::Find<AutoJoiner>()->JoinRandomRoom();
    ASSERT_TRUE(StepUntil(Network::InRoom));
    EXPECT_EQ(Network::CurrentRoom()->Name(), "E");
    // The name given at launch, Robin, has no space, so automatic joining has put another in its
    // place.
    EXPECT_EQ(std::ranges::count(GameInfoCore::PlayerName(), ' '), 1);
}

using ArcadeLaunchTest = LobbyFixture;

TEST_F(ArcadeLaunchTest, WithNoRoomToJoinItOpensExactlyOne) {
    LaunchOnline({"-arcade"});
    SettingsUtility::SetIsUsingDefaultCloudRegionCode(true); // Auto-join is switched off without one.
    ASSERT_TRUE(StepUntil(Network::InRoom));
    // Leaves time for a second room to be opened by mistake, and for the map's scene to load.
    Step(3);
    EXPECT_EQ(RoomPropertiesController::GetGameMapString(), Scenes::Active().Name());
    EXPECT_EQ(server.log.size(), 1U);
}

} // namespace
} // namespace Halvesk
