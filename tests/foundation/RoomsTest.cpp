/*
 * Tests how rooms are described, chosen and entered: the properties that the lobby lists, the
 * cloud region derived from the local time zone, the byte form of a player's feat, and the
 * password window with its cool-down. Room properties live in the static Options, which
 * ListedRoomWithPassword overwrites on each call before copying out the listed keys. The password
 * tests build the window by hand and drive it through its keyboard's text.
 */
#include "foundation/match/PhotonCustomTypesForQuiverfall.h"
#include "foundation/rooms/CloudRegionByLocalTimeZoneDetector.h"
#include "foundation/rooms/PasswordKeyboardController.h"
#include "foundation/rooms/PasswordedRoomAuthenticator.h"
#include "foundation/rooms/RoomInfoExtensions.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "lobby/browser/ServerListController.h"
#include "platform/widgets/Text.h"
#include "support/SceneTest.h"
#include "ui/buttons/VrButton.h"
#include "ui/keyboards/VRKeyboardDemo.h"
#include "ui/localization/LanguageChanger.h"

#include <cstdlib>

namespace Halvesk {
namespace {

using Rooms = RoomPropertiesController;

/// A new room as the lobby lists it.
RoomInfo ListedRoomWithPassword(const std::string& password) {
    // An empty password makes an open room. Only the listed keys are copied, so the result holds
    // what a player outside the room would see.
    Rooms::SetRoomProperties(!password.empty(), password, MapNames::Town, GameType::Waves, true, false, true, false, 4);
    return {.name = "Room", .properties = Rooms::Options.properties.Only(Rooms::Options.listedKeys)};
}

class RoomsTest : public SceneTest {
protected:
    // The expected texts are English, so the language is set before any of them is made.
    RoomsTest() { NewObject().Add<LanguageChanger>().ChangeLanguage("en"); }
};

TEST_F(RoomsTest, ListsThePasswordsHashAndKeepsTheUnlistedKeysInside) {
    const RoomInfo room = ListedRoomWithPassword("abc");
    // The listing carries the hash in upper-case hex, never the password itself.
    EXPECT_EQ(room.properties.Get<std::string>("password"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(room.properties.Get<int>("gameMap"), 193);
    EXPECT_FALSE(room.properties.Contains("isRain"));
    EXPECT_TRUE(RoomInfoExtensions::CheckPasswordCorrect(room, "abc"));
    EXPECT_FALSE(RoomInfoExtensions::CheckPasswordCorrect(room, ""));

    EXPECT_FALSE(RoomInfoExtensions::IsPasswordProtected(ListedRoomWithPassword("")));
    EXPECT_TRUE(RoomInfoExtensions::CheckPasswordCorrect(ListedRoomWithPassword(""), ""));
}

TEST_F(RoomsTest, DescribesARoomWhateverItsPropertiesHold) {
    RoomInfo room = ListedRoomWithPassword("");
    // With no wave index set yet, a room in play is described as being at wave 0.
    room.properties.Set("gameState", GameStates::Playing);
    EXPECT_EQ(Rooms::GetRoomDescription(room), "Wave 0");
    room.properties.Set("waveIndex", 7);
    EXPECT_EQ(Rooms::GetRoomDescription(room), "Wave 7");

    EXPECT_EQ(Rooms::GetGameTime(room), 0);
    // Each value here has a type or range its reader does not accept. The readers must fall back
    // to 0, false or an empty text and neither convert nor fail, as properties come from other
    // clients.
    room.properties.Set("waveIndex", "seven").Set("isFastShootingLocked", 1).Set("gameType", 99).Set("gameTime", 2.5f);
    EXPECT_EQ(Rooms::GetWaveIndex(room), 0);
    EXPECT_EQ(Rooms::GetGameTime(room), 0);
    EXPECT_FALSE(Rooms::GetIsFastShootingLocked(room));
    EXPECT_EQ(Rooms::GetRoomDescription(room), "");
    EXPECT_EQ(Rooms::GetGameType(), GameType::Menu) << "outside a room";
    EXPECT_FALSE(Rooms::GetQuest1Compatibility());
}

// Part hours are cut towards zero: UTC+4:30 counts as 4 and stays in eu, UTC+5:30 as 5 and goes to
// asia, UTC-0:30 as 0 and stays in eu, while UTC-1 goes to us. The last zone has summer time from
// the first day of the year to the last, so its clocks show UTC+5, but its winter offset of 4
// decides.
TEST_F(RoomsTest, TheRegionFollowsTheWholeHoursOfWinterTime) {
    using enum CloudRegionCode;
    // The sign of these zones is the reverse of UTC's.
    for (const auto& [zone, region] :
         {std::pair{"AAA-4:30", eu}, {"AAA-5:30", asia}, {"AAA+0:30", eu}, {"AAA+1", us}, {"AAA-4BBB,J1,J365", eu}}) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(CloudRegionByLocalTimeZoneDetector::GetCloudRegionByLocalTimeZone(), region) << zone;
    }
}

TEST_F(RoomsTest, AFeatTravelsAsExactlyFourBytes) {
    Bytes bytes;
    ByteWriter writer(bytes);
    PhotonCustomTypesForQuiverfall::SerializePlayerFeats(writer, static_cast<PlayerFeats>(300));
    // 300 is 0x012C, written with the highest byte first.
    EXPECT_THAT(bytes, testing::ElementsAre(0, 0, 0x01, 0x2C));

    for (const std::size_t size : {4, 5, 3, 0}) {
        // Growing to five bytes keeps the four that spell 300, so the 0 expected there shows that
        // a surplus byte is refused and not just ignored.
        bytes.resize(size);
        ByteReader reader(bytes);
        const PlayerFeats feat = PhotonCustomTypesForQuiverfall::DeserializePlayerFeats(reader);
        EXPECT_EQ(reader.IsOk(), size == 4);
        EXPECT_EQ(static_cast<int>(feat), size == 4 ? 300 : 0);
    }
}

class PasswordTest : public RoomsTest {
protected:
    PasswordTest() {
        window = Spawn([this](SceneObject& root) {
            keyboard = root.Add<VRKeyboardDemo>();
            keyboard->inputFieldLabel = root.AddChild("Field").Add<Text>();
            auto& field = root.Add<PasswordKeyboardController>();
            field.keyboard = keyboard;
            field.warningOverlay = root.AddChild("TooShort");

            door = root.Add<PasswordedRoomAuthenticator>();
            door->passwordKeyboardController = field;
            door->incorrectPasswordMessage = root.AddChild("Warning");
            door->warningText = door->incorrectPasswordMessage->Add<Text>();
            door->joinButton = root.AddChild("Join");
            door->backButton = root.AddChild("Back").Add<VrButton>();
            // The tests never press this button, so each count is a press made by the
            // authenticator itself.
            door->backButton->FireButtonEvent.Add([this] { ++backPresses; });

            SceneObject& emptyBrowser = root.AddChild("Browser");
            emptyBrowser.SetActive(false);
            door->Initialize(ListedRoomWithPassword("1234"), nullptr, emptyBrowser.Add<ServerListController>());
        });
    }

    /// Returns the warning that the guess leaves.
    std::string Guess(const std::string& password) {
        keyboard->SetInputFieldLabelValue(password);
        // False even for the right password, as the room described here cannot be joined.
        EXPECT_FALSE(door->CheckPasswordAndTryToJoinGame());
        return door->warningText->text;
    }

    Ref<SceneObject> window;
    Ref<VRKeyboardDemo> keyboard;
    Ref<PasswordedRoomAuthenticator> door;
    int backPresses = 0;
};

TEST_F(PasswordTest, ReopeningTheWindowDoesNotShortenTheCoolDown) {
    for (int guess = 0; guess < 3; ++guess) {
        EXPECT_EQ(Guess("0000"), "WRONG PASSWORD");
    }
    // Three wrong guesses only earn the plain warning; the fourth is answered with a cool-down of
    // five seconds.
    EXPECT_THAT(Guess("0000"), testing::HasSubstr("5"));
    for (int reopening = 0; reopening < 4; ++reopening) {
        window->SetActive(false);
        window->SetActive(true);
    }
    // With 0.2 seconds left the window must still refuse. Had it looked at the right password, it
    // would have found the room gone and pressed Back.
    Step(4.8f);
    EXPECT_THAT(Guess("1234"), testing::HasSubstr("5"));
    EXPECT_EQ(backPresses, 0) << "even the right password is not looked at";
    // Now 5.2 seconds in, the wait is over, and the next wrong guess at once brings a longer one
    // of seven.
    Step(0.4f);
    EXPECT_THAT(Guess("0000"), testing::HasSubstr("7"));
}

TEST_F(PasswordTest, TheRightPasswordForARoomThatIsGoneLeadsBack) {
    // A wrong guess switches the join button off; the right one then fails only because the room
    // is gone, and goes back exactly once.
    Guess("123");
    EXPECT_FALSE(door->joinButton->IsActive());
    Guess("1234");
    EXPECT_EQ(backPresses, 1);
}

} // namespace

} // namespace Halvesk
