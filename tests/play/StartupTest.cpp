/*
 * Starts the game under different builds, arguments and launch requests and checks where it ends
 * up: in the main menu, in a match, or back in the menu when a request cannot be met. The fixture
 * tests drive one game through inherited helpers and also read its singletons and static state
 * directly. The launch tests run separate processes against a room server, and those with a Party
 * step several games together until a condition on their logs holds.
 */
#include "archery/slots/PlayerSpells.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "progression/experience/PlayerExperience.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

// One row of the parameterised test. The build is both the command-line value and the name of the
// test instance; the other two are looked for in the log, the map's one appended to the map name,
// as in "ElvenTown" + "EnvironmentPC" = "ElvenTownEnvironmentPC".
struct BuildTier {
    const char* build;
    const char* menuEnvironment;
    const char* mapEnvironment;
};

class StartupOnTierTest : public GameTest, public testing::WithParamInterface<BuildTier> {};

TEST_P(StartupOnTierTest, LoadsTheMenuThenOneMatchAfterAnotherBehindAFade) {
    Launch({"--build", GetParam().build, "--name", "Robin"});
    for (const char* line : {"##### Loaded scene: OculusQuestLoadingScreen #####", "##### IsArcadeBuild: False #####",
                             "##### VRPlatform: Oculus #####", "##### musicEnabled: True #####", "Load: MainMenu"}) {
        Until(line);
    }
    GoToMainMenu();
    EXPECT_EQ(Logged(GetParam().menuEnvironment), 1);
    const Json stored = Do("prefs")["values"];
    EXPECT_EQ(stored["PlayerName"], "Robin");
    EXPECT_EQ(stored["VRPlatform"], 1);
    EXPECT_EQ(stored["IsClientSdkWorkingKey"], "True");
    EXPECT_EQ(stored["firstTime"], "False");

    int loadsBehindAFade = 0;
    // Adds 1 for a join that happens while the screen is faded out and 0 otherwise, so two matches
    // must bring the counter to exactly 2; a single join in plain view leaves it at 1.
    SceneLoader::OnJoinedGame.Add([&] { loadsBehindAFade += FadeCameraController::Instance()->IsFadedOut ? 1 : 0; });
    for (const std::string map : {"ElvenTown", "HumanCastle"}) {
        EnterMatch(map);
        EXPECT_EQ(Logged(map + GetParam().mapEnvironment), 1);
        EXPECT_THAT(Do("room")["name"].get<std::string>(), testing::MatchesRegex("Single[0-9]+"));
        EXPECT_EQ(Find("PlayerController").size(), 1u);
        Click("Quit");
        Click("Yes");
        Until("##### Going to Main Menu #####");
        GoToMainMenu();
    }
    EXPECT_EQ(loadsBehindAFade, 2);
    // This preference is held as text, and a JSON string never equals a number, so the expected
    // count is "2" and not 2.
    EXPECT_EQ(Do("prefs")["values"]["playedGames"], "2");
    EXPECT_EQ(Logged("##### musicEnabled"), 1) << "the settings are read once";
    EXPECT_THAT(Errors(), IsEmpty());
}

// GoogleTest needs unique instance names of letters, digits and underscores, so a new row's build
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Builds, StartupOnTierTest,
                         testing::Values(BuildTier{"pc", "MainMenu_PC", "EnvironmentPC"},
                                         BuildTier{"mobile", "MainMenu_Quest2", "EnvironmentQ2"}),
                         [](const auto& info) { return info.param.build; });

using StartupTest = GameTest;

TEST_F(StartupTest, AnArcadeRunGivesFourSpellsAndALevelButStoresNone) {
    Launch({"-arcade"});
    Until("Loaded scene: MainMenu");
    Step(0.1f);

    // A set drops duplicates, so its size of 4 below demands four different spells: a spell dealt
    // to two slots would leave 3.
    std::set<AbilityType> spells;
    for (const PlayerSpellSlot& slot : PlayerSpells::CachedPlayerSpellSlots()) {
        spells.insert(slot.spellType);
        EXPECT_THAT(PlayerSpells::GetSpellLevel(slot.spellType), testing::AnyOf(1, 2, 3, 4));
    }
    EXPECT_EQ(spells.size(), 4u);
    EXPECT_THAT(PlayerExperience::LevelOfArcadePlayer, testing::AnyOf(21, 22, 23, 24));
    EXPECT_FALSE(HasButton("Shop"));

    // Emptying the cache makes the checks below look past what the run held in memory. The spell
    // asked for had a level from 1 to 4 above, so 0 shows that it is really gone.
    PlayerSpells::ClearCachedSpellsAndSpellsSlots();
    EXPECT_FALSE(PlayerSpells::HasSpellSlot(SlotPostion::Top));
    EXPECT_EQ(PlayerSpells::GetSpellLevel(*spells.begin()), 0);
    EXPECT_FALSE(Preferences::Has("ZAZ|PlayerBow"));
}

TEST_F(StartupTest, AMatchWithoutARoomLeadsBackToTheMenuWithANotice) {
    GoToMainMenu();
    // Loads the map directly instead of through EnterMatch, so the scene opens with no room
    // joined.
    SceneLoader::Instance()->LoadLevel("ElvenTown");
    Until("Loaded scene: ElvenTown");
    Until("Loaded scene: MainMenu", 2);
    Step(1);
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbYouWereDisconnected));
}

TEST(LaunchTest, WhatCannotBeUnderstoodOrDoneLeadsToTheMenu) {
    const ServerProcess server;
    // Each row is an option followed by its value; the loop relies on the second entry to label
    // failures.
    const std::vector<std::string> launches[] = {
        {"--store-fails", "start"},
        {"--launch", "Picnic:ElvenTown"},
        {"--launch", "DirectLaunch"},
        {"--launch", "GroupLaunch:ElvenTown"},
        {"--launch", "JoinToUser:Nobody:eu/*"},
    };
    // Taken by value because the server's address is appended to each row.
    for (std::vector<std::string> arguments : launches) {
        SCOPED_TRACE(arguments[1]);
        const TemporaryFolder folder;
        arguments.insert(arguments.end(), {"--server", server.Address()});
        DriverProcess game(folder.Path(), arguments);
        game.Until("Loaded scene: MainMenu");
        game.Step(1);
        EXPECT_TRUE(game.HasButton("Continue"));
    }
}

TEST(LaunchTest, ARoomThatTheServerRefusesLeadsToTheMenu) {
    // The same name and seed ask for the same room.
    Party party;
    const std::vector<std::string> arguments{"--launch", "DirectLaunch:ElvenTown", "--seed", "1", "--name", "Robin",
                                             "--server", party.server.Address()};
    DriverProcess first(party.DataDir("First"), arguments);
    party.Include(first);
    // The first game must be in its map before the second starts, or there would be no occupied
    // room to be refused from; hence an assertion that ends the test.
    ASSERT_TRUE(party.StepUntil([&] { return first.Logged("Loaded scene: ElvenTown") > 0; }));

    DriverProcess second(party.DataDir("Second"), arguments);
    party.Include(second);
    EXPECT_TRUE(party.StepUntil([&] { return second.Logged("Loaded scene: MainMenu") > 0; }));
    EXPECT_EQ(second.Logged("Join room"), 0);
}

TEST(LaunchTest, ARunningGameFollowsOneFriendAfterAnotherAndGetsItsVoiceBack) {
    Party party;
    // Waits until the host has announced its presence, then builds the link from the room's actual
    // name, "JoinToUser:" + name + ":eu", and checks that the host logged the same. It uses EXPECT
    // because ASSERT cannot be used in a lambda that returns a value.
    const auto presenceLinkOf = [&](Client& host) {
        EXPECT_TRUE(party.StepUntil([&] { return host.Logged("Rich Presence set to") > 0; }));
        const std::string link = "JoinToUser:" + host.Do("room")["name"].get<std::string>() + ":eu";
        EXPECT_GT(host.Logged(link), 0);
        return link;
    };
    // The second name contains a colon, the character that also separates the fields of a launch
    // link.
    const std::pair<std::string, std::string> hosts[] = {{"Robin", "ElvenTown"}, {"Ann:7", "HumanCastle"}};
    // Declared outside the block so that the stored preferences outlast the follower, which ends
    // with the block.
    const TemporaryFolder folder;
    {
        DriverProcess follower(folder.Path(), {"--server", party.server.Address()});
        follower.GoToMainMenu();
        for (const auto& [name, map] : hosts) {
            Client& host = party.Add(name, {"--launch", "DirectLaunch:" + map});
            // The follower was started without a launch request; the link reaches it through this
            // file while it is already running, once for each host.
            ASSERT_TRUE(Files::Replace(folder.Path() / "store" / "launch", presenceLinkOf(host)));
            // The follower is not a member of the party, so the condition has to step it itself.
            // Two player controllers mean that host and follower are in the same match.
            ASSERT_TRUE(party.StepUntil([&] {
                follower.Step(0.1f);
                follower.Do("sync");
                return follower.Logged("Loaded scene: " + map) > 0 && follower.Find("PlayerController").size() == 2;
            }));
            EXPECT_EQ(follower.Do("prefs")["values"]["VoiceChat"], "False");
        }
    }
    // A new process on the same folder reads what the follower left behind: voice chat, off during
    // each visit, is on again after it has ended.
    EXPECT_EQ(DriverProcess(folder.Path()).Do("prefs")["values"]["VoiceChat"], "True");
}

} // namespace

} // namespace Halvesk
