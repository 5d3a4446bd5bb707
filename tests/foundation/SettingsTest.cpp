/*
 * Checks how stored preferences, build settings, launch arguments and the system's locale combine
 * into the settings the game runs with. A typical test seeds the preference store or the static
 * fields of GameInfoCore, calls a load or a setter, and reads the outcome from the store, the log
 * or those fields. Seeding has to come first, since a load works on the state it finds.
 */
#include "foundation/game/ArcadeModeOnLaunchParameterSwitcher.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/game/InitGameInfo.h"
#include "foundation/game/ProjectSettings.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/ServerVersionController.h"
#include "foundation/settings/SettingsLoader.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Application.h"
#include "platform/system/Strings.h"
#include "support/SceneTest.h"
#include "ui/localization/LanguageChanger.h"

#include <cstdlib>

namespace Halvesk {
namespace {

using SettingsTest = SceneTest;

TEST_F(SettingsTest, TheFirstLoadStoresTheDefaultsAndASecondDoesNothing) {
    SettingsUtility::LoadSettings();
    SettingsUtility::LoadSettings();

    // Switches are stored as the words True and False, and the patch notes number is text as well,
    // whereas the region below is an integer.
    for (const auto& [key, text] : {std::pair{"Music", "True"},
                                    {"Sounds", "True"},
                                    {"VoiceChat", "True"},
                                    {"PermaVoiceChat", "False"},
                                    {"firstTime", "True"},
                                    {"lastReadPatchNotes", "0"}}) {
        EXPECT_EQ(Preferences::GetString(key), text) << key;
    }
    // The fallback of -1 differs from the expected 0, so a missing key cannot pass for a stored
    // zero.
    EXPECT_EQ(Preferences::GetInt("DefaultServer", -1), 0);
    EXPECT_FALSE(Preferences::Has("playedGames"));
    // A count of one after two loads shows that the second did not go through the settings again.
    EXPECT_EQ(Logged("##### musicEnabled: True #####"), 1);
}

TEST_F(SettingsTest, AStoredRegionThatIsNoneOfTheRegionsCountsAsAMissingOne) {
    Preferences::SetInt("DefaultServer", 99);
    SettingsUtility::LoadSettings();
    // The value-initialised code is the region numbered 0, which the log calls asia. The load also
    // writes that 0 over the 99, so the store holds a usable region afterwards.
    EXPECT_EQ(SettingsUtility::DefaultCloudRegionCode(), CloudRegionCode{});
    EXPECT_EQ(Preferences::GetInt("DefaultServer", -1), 0);
    EXPECT_EQ(Logged("the preferences: DefaultServer 99 names no region, so it counts as asia"), 1);
}

TEST_F(SettingsTest, TheBuildOverridesTheStoredVoiceAndRegion) {
    Preferences::SetString("VoiceChat", "True");
    Preferences::SetString("Music", "true");
    Preferences::SetString("playedGames", "3");
    GameInfoCore::IsVoiceChatDisabled = true;
    GameInfoCore::DefaultCloutRegionCode = CloudRegionCode::us;
    SettingsUtility::LoadSettings();

    EXPECT_EQ(Preferences::GetString("VoiceChat"), "False");
    EXPECT_EQ(Preferences::GetInt("DefaultServer"), 11);
    EXPECT_TRUE(SettingsUtility::IsUsingDefaultCloudRegionCode());
    EXPECT_FALSE(SettingsUtility::IsMusicEnabled()) << "only \"True\" is true";

    // With the 3 games seeded above the helper is still shown, and one increment, to 4, hides it.
    // The two checks pin the limit from both sides.
    EXPECT_TRUE(SettingsUtility::ShouldDisplayTeleportHelper());
    SettingsUtility::IncrementGamesPlayedAmount();
    EXPECT_FALSE(SettingsUtility::ShouldDisplayTeleportHelper());
}

TEST_F(SettingsTest, OnlyAFirstRunTakesTheSystemsLanguage) {
    NewObject().Add<LanguageChanger>();
    const auto languageFor = [](const char* locale) {
        // Both variables are overwritten so that neither can be inherited from the machine running
        // the test and decide the result.
        setenv("LANGUAGE", locale, 1);
        setenv("LC_ALL", locale, 1);
        SettingsLoader::LoadSettings();
        return SettingsUtility::CurrentLanguage();
    };
    // The first-run flag stays set across these three loads, so each takes the locale afresh.
    // Chinese maps to zh_cn whatever the territory, a language without a match falls back to en,
    // and the locale's ko becomes kr.
    EXPECT_EQ(languageFor("zh_TW.UTF-8"), "zh_cn");
    EXPECT_EQ(languageFor("ja_JP.UTF-8"), "en");
    EXPECT_EQ(languageFor("ko_KR.UTF-8"), "kr");
    SettingsUtility::SetIsPlayingForTheFirstTime(false);
    // With the flag cleared, the English locale is ignored and kr from the previous load stays.
    EXPECT_EQ(languageFor("en_GB.UTF-8"), "kr");
}

TEST_F(SettingsTest, ThePrivateServersCodeEndsTheVersionButStaysOutOfTheLog) {
    std::string& version = Network::Settings().applicationVersion;
    version = "1.0";
    // The code is text: read as a number, 04711 would lose its leading zero. It is set before the
    // switch is turned on, because the version's ending is made from it.
    SettingsUtility::SetLocalServerCode("04711");
    SettingsUtility::SetIsUsingLocalServer(true);
    // Turning the switch on twice must not append the ending twice.
    SettingsUtility::SetIsUsingLocalServer(true);
    EXPECT_EQ(version, "1.0_code:04711");
    EXPECT_EQ(Preferences::GetString("localServer"), "04711");
    EXPECT_EQ(Logged("04711"), 0);

    // The code is cleared before the switch goes off, so the ending has to be removed without the
    // current code to recognise it by.
    SettingsUtility::SetLocalServerCode("");
    SettingsUtility::SetIsUsingLocalServer(false);
    EXPECT_EQ(version, "1.0");
    EXPECT_EQ(GameInfoCore::PhotonAppVersion(), "1.0");
}

TEST_F(SettingsTest, ReleaseAndDevelopmentBuildsNeverShareACode) {
    // The codes vary from draw to draw, hence the many repetitions. Every tenth draw is a
    // development build, which makes 400 of those and 3600 release builds.
    for (int draw = 0; draw < 4000; ++draw) {
        GameInfoCore::isReleaseBuild = draw % 10 != 0;
        ServerVersionController::GenerateNewLocalServerCode();
        const int code = ParseInt(SettingsUtility::LocalServerCode()).value();
        ASSERT_EQ(SettingsUtility::LocalServerCode().size(), 5u);
        // Comparing two booleans for inequality demands that exactly one holds: development codes
        // lie in 10000 to 10100 and release codes outside. A code of 10050, for instance, passes
        // only while isReleaseBuild is false.
        ASSERT_NE(code >= 10000 && code <= 10100, GameInfoCore::isReleaseBuild) << code;
    }
}

TEST_F(SettingsTest, EitherTheBuildOrTheWholeSwitchMakesAnArcadeRunThatLasts) {
    const Maps maps;
    const auto isArcade = [&](const char* buildName, const char* argument) {
        Application::SetArguments({"quiverfall", argument});
        NewObject().Add<ArcadeModeOnLaunchParameterSwitcher>();
        const ProjectSettings build = ProjectSettings::Load(buildName, maps);
        auto& init = NewObject().Add<InitGameInfo>();
        init._projectSettingsSetter = &build;
        init.Initialize();
        return GameInfoCore::isArcadeBuild;
    };
    EXPECT_TRUE(isArcade("arcade", "--desktop"));
    // The argument must match as a whole, so one extra letter turns it into another word. The
    // static flag was true after the previous case, so this also shows that an arcade run does not
    // leak into the next one.
    EXPECT_FALSE(isArcade("development", "-arcades"));
    // The switch is handled before Initialize applies the mobile build, and the build's own
    // settings must not undo it.
    EXPECT_TRUE(isArcade("mobile", "-arcade"));
    EXPECT_FALSE(GameInfoCore::IsQuest1CompabilityBuild);
}

} // namespace

} // namespace Halvesk
