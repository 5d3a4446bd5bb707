/*
 * Stores the player's settings in the preferences and keeps copies of many of them in variables of
 * this file. LoadSettings sends the stored values through the setters, so the start-up also raises
 * their events and builds the network version. A typical setter updates the copy, writes the
 * preference, runs its side effect and logs a banner. Some getters return the copy, which is valid
 * only after LoadSettings; others read the preferences on every call.
 */
#include "foundation/settings/SettingsUtility.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/rooms/ServerVersionController.h"
#include "foundation/settings/HalveskPrefs.h"
#include "platform/storage/Preferences.h"
#include "platform/system/GameState.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "ui/localization/Language.h"
#include "ui/localization/LanguageChangerCore.h"

namespace Halvesk {
namespace {

/// A setting that is on or off.
struct SettingFlag {
    // The name in the preferences. With another key the stored value is no longer found, and the
    // default applies.
    std::string_view key;
    // Used by Stored when the key is missing. It doesn't fill the cached copy.
    bool defaultValue;
    /// What its banner calls it.
    std::string_view label;
    // False until the first Set, whatever the default is.
    bool cached = false;

    // Reads the preferences and leaves the cached copy as it is.
    bool Stored() const { return HalveskPrefs::GetBool(key, defaultValue); }

    /// `apply` runs once the value is stored, before the banner.
    void Set(bool value, void (*apply)() = nullptr) {
        // The copy and the preference are both written before apply runs, because apply may read
        // the setting back: UpdatePhotonAppVersion asks IsUsingLocalServer.
        cached = value;
        HalveskPrefs::SetBool(key, value);
        // A plain function pointer, so it takes static functions and lambdas without captures.
        // Null means no side effect.
        if (apply) {
            apply();
        }
        Log::Banner("{}: {}", label, ToText(value));
    }
};

SettingFlag musicEnabled{"Music", true, "musicEnabled"};
SettingFlag soundsEnabled{"Sounds", true, "soundsEnabled"};
SettingFlag voiceEnabled{"VoiceChat", true, "voiceEnabled"};
SettingFlag permaVoiceEnabled{"PermaVoiceChat", false, "permaVoiceEnabled"};
SettingFlag leftEnabled{"LeftHand", false, "leftEnabled"};
SettingFlag snapTurnEnabled{"SnapTurn", false, "snapTurnEnabled"};
SettingFlag isArrowHandOffseted{"IsArrowHandOffseted", true, "isArrowHandOffseted"};
SettingFlag isControllerVibrationsEnabled{"IsControllerVibrationsEnabled", true, "isControllerVibrationsEnabled"};
// Key and label differ here; the key alone decides which stored value is found.
SettingFlag isImprovedBowAiming{"IsImprovedBowAiming2", true, "IsImprovedBowAiming"};
SettingFlag isBloodEnabled{"IsBloodEnabled", true, "isBloodEnabled"};
SettingFlag isUsingLocalServer{"isUsingLocalServer", false, "isUsingLocalServer"};
SettingFlag usingDefaultCloudRegionCode{"usingDefaultCloudRegionCode", false, "usingDefaultCloudRegionCode"};
SettingFlag limitUserTracking{"UserTracking", false, "limitUserTracking"};
SettingFlag hideCrosspromo{"hidePromo", false, "hideCrosspromo"};
// LoadSettings doesn't use this default but passes GameInfoCore::isArcadeBuild instead.
SettingFlag isArcadeModeEnabled{"IsArcadeMode2", false, "IsArcadeModeEnabled"};
SettingFlag isAutoJoinEnabled{"IsAutoJoinEnabled", true, "isAutoJoinEnabled"};
SettingFlag isUsingAWSLeaderboards{"isUsingAWSLeaderboards", true, "isUsingAWSLeaderboards"};
// True when missing, so that empty preferences count as a first run.
SettingFlag firstTime{"firstTime", true, "firstTime"};
SettingFlag savedGoldAtLeastOnce{"savedGoldAtLeastOnce", false, "HasSavedGoldAtLeastOnce"};
SettingFlag savedEquipmentAtLeastOnce{"savedEquipmentAtLeastOnce", false, "HasSavedEquipmentAtLeastOnce"};

constexpr std::string_view languageKey = "Language";
constexpr std::string_view localServerKey = "localServer";
constexpr std::string_view defaultServerKey = "DefaultServer";
constexpr std::string_view playedGamesKey = "playedGames";
constexpr std::string_view lastReadPatchNotesKey = "lastReadPatchNotes";
constexpr std::string_view arcadeSettingsDayKey = "lastDayArcadeSettingsWasSend";
constexpr std::string_view localServerCodeDayKey = "lastDayLocalServerCodeWasSend";
// Returned for a day that has not been stored yet.
constexpr int neverSent = -1;
constexpr int gamesHelperLimit = 3;

// The copies of the settings that aren't flags.
std::string localServerCode;
CloudRegionCode defaultCloudRegionCode{};
int playedGames = 0;
int lastReadPatchNotes = 0;
// Names every flag and copy above, so a new one belongs here too. It has to stand below them, as
// the variables of a file are initialised from top to bottom.
const auto cachedSettings = GameState::Initial(
    musicEnabled, soundsEnabled, voiceEnabled, permaVoiceEnabled, leftEnabled, snapTurnEnabled, isArrowHandOffseted,
    isControllerVibrationsEnabled, isImprovedBowAiming, isBloodEnabled, isUsingLocalServer, usingDefaultCloudRegionCode,
    limitUserTracking, hideCrosspromo, isArcadeModeEnabled, isAutoJoinEnabled, isUsingAWSLeaderboards, firstTime,
    savedGoldAtLeastOnce, savedEquipmentAtLeastOnce, localServerCode, defaultCloudRegionCode, playedGames,
    lastReadPatchNotes);

/// A number that names no region counts as a missing one.
CloudRegionCode StoredRegion() {
    const int stored = Preferences::GetInt(defaultServerKey);
    // EnumName gives an empty text for a number without an enumerator, which is how an unknown
    // region shows.
    if (EnumName(static_cast<CloudRegionCode>(stored)).empty()) {
        Log::Warning("the preferences: {} {} names no region, so it counts as {}", defaultServerKey, stored,
                     ToText(CloudRegionCode{}));
        // The preference itself isn't corrected here; LoadSettings passes the result to the
        // setter, which writes it.
        return {};
    }
    return static_cast<CloudRegionCode>(stored);
}

} // namespace

void SettingsUtility::LoadSettings() {
    // A second load would raise all the events again.
    if (LoadedFromPrefs) {
        return;
    }
    // The code has to be in place before the next line, whose setter rebuilds the version and
    // reads LocalServerCode. The other way round, the version would get the code from before the
    // load.
    SetLocalServerCode(Preferences::GetString(localServerKey));
    SetIsUsingLocalServer(isUsingLocalServer.Stored());
    SetIsUsingAWSLeaderboards(isUsingAWSLeaderboards.Stored());

    // A region fixed by the game wins over the stored one. The setters below write it to the
    // preferences, where it replaces the player's own choice.
    const bool isRegionFixed = GameInfoCore::DefaultCloutRegionCode != CloudRegionCode::none;
    SetIsUsingDefaultCloudRegionCode(isRegionFixed || usingDefaultCloudRegionCode.Stored());
    SetDefaultCloudRegionCode(isRegionFixed ? GameInfoCore::DefaultCloutRegionCode : StoredRegion());

    // Reading and setting also writes the value back. After the first start the defaults are
    // therefore stored, and a default changed in the code reaches only players without a stored
    // value.
    SetIsBloodEnabled(isBloodEnabled.Stored());
    SetIsAutoJoinEnabled(isAutoJoinEnabled.Stored());
    // An arcade build starts in arcade mode unless a value is stored already.
    SetIsArcadeModeEnabled(HalveskPrefs::GetBool(isArcadeModeEnabled.key, GameInfoCore::isArcadeBuild));
    SetIsMusicEnabled(musicEnabled.Stored());
    SetIsPromoHidden(hideCrosspromo.Stored());
    SetAreSoundsEnabled(soundsEnabled.Stored());
    // While IsVoiceChatDisabled is set, false is stored for both voice settings, so the earlier
    // choice doesn't return when it is cleared.
    SetIsVoiceChatEnabled(!GameInfoCore::IsVoiceChatDisabled && voiceEnabled.Stored());
    SetIsPermaVoiceChatEnabled(!GameInfoCore::IsVoiceChatDisabled && permaVoiceEnabled.Stored());
    SetLimitUserTracking(limitUserTracking.Stored());
    SetIsSnapTurnEnabled(snapTurnEnabled.Stored());
    SetIsLeftHanded(leftEnabled.Stored());
    SetIsPlayingForTheFirstTime(firstTime.Stored());
    SetHasSavedGoldAtLeastOnce(savedGoldAtLeastOnce.Stored());
    SetHasSavedEquipmentAtLeastOnce(savedEquipmentAtLeastOnce.Stored());
    // Sets only the copy, as there is nothing new to write back.
    playedGames = HalveskPrefs::GetInt(playedGamesKey, 0);
    SetLastReadPatchNotes(HalveskPrefs::GetInt(lastReadPatchNotesKey, 0));
    // Set at the end, so listeners called during the load still find it false.
    LoadedFromPrefs = true;
}

bool SettingsUtility::IsMusicEnabled() {
    return musicEnabled.cached;
}

void SettingsUtility::SetIsMusicEnabled(bool value) {
    // Music and sounds raise the same event without saying which one changed, so a listener has to
    // read both.
    musicEnabled.Set(value, [] { ToggleSoundsAndMusicAction(); });
}

bool SettingsUtility::AreSoundsEnabled() {
    return soundsEnabled.cached;
}

void SettingsUtility::SetAreSoundsEnabled(bool value) {
    soundsEnabled.Set(value, [] { ToggleSoundsAndMusicAction(); });
}

bool SettingsUtility::IsVoiceChatEnabled() {
    return voiceEnabled.cached;
}

void SettingsUtility::SetIsVoiceChatEnabled(bool value) {
    // Shared with the setter of the permanent voice chat, again without telling which changed.
    voiceEnabled.Set(value, [] { OnVoiceChatSettingsChanged(); });
}

bool SettingsUtility::IsPermaVoiceChatEnabled() {
    return permaVoiceEnabled.cached;
}

void SettingsUtility::SetIsPermaVoiceChatEnabled(bool value) {
    permaVoiceEnabled.Set(value, [] { OnVoiceChatSettingsChanged(); });
}

bool SettingsUtility::IsLeftHanded() {
    return leftEnabled.cached;
}

void SettingsUtility::SetIsLeftHanded(bool value) {
    leftEnabled.Set(value);
    // Raised on every call, even if the value is the same as before. It comes after the banner,
    // unlike the events passed to Set.
    OnHandDominanceChange();
}

bool SettingsUtility::IsSnapTurnEnabled() {
    return snapTurnEnabled.cached;
}

void SettingsUtility::SetIsSnapTurnEnabled(bool value) {
    snapTurnEnabled.Set(value);
    // The value is stored by now, so a listener that asks IsSnapTurnEnabled gets the new one.
    OnSnapTurnChange();
}

bool SettingsUtility::IsArrowHandOffseted() {
    // Reads the preferences because LoadSettings skips this flag: the cached copy would say false
    // until the first Set, although the default is true.
    return isArrowHandOffseted.Stored();
}

void SettingsUtility::SetIsArrowHandOffseted(bool value) {
    isArrowHandOffseted.Set(value);
}

bool SettingsUtility::IsControllerVibrationsEnabled() {
    // Skipped by LoadSettings as well, so the cached copy can't be used.
    return isControllerVibrationsEnabled.Stored();
}

void SettingsUtility::SetIsControllerVibrationsEnabled(bool value) {
    isControllerVibrationsEnabled.Set(value);
}

bool SettingsUtility::IsImprovedBowAiming() {
    // The third flag that LoadSettings skips, hence also read from the preferences.
    return isImprovedBowAiming.Stored();
}

void SettingsUtility::SetIsImprovedBowAiming(bool value) {
    isImprovedBowAiming.Set(value);
}

bool SettingsUtility::IsBloodEnabled() {
    return isBloodEnabled.cached;
}

void SettingsUtility::SetIsBloodEnabled(bool value) {
    isBloodEnabled.Set(value);
}

bool SettingsUtility::IsUsingLocalServer() {
    return isUsingLocalServer.cached;
}

void SettingsUtility::SetIsUsingLocalServer(bool value) {
    // Switching rebuilds the version at once, with the code stored at that moment or with none.
    isUsingLocalServer.Set(value, ServerVersionController::UpdatePhotonAppVersion);
}

bool SettingsUtility::IsUsingDefaultCloudRegionCode() {
    // After a load with a fixed region this is true, because the load has stored it so.
    return usingDefaultCloudRegionCode.Stored();
}

void SettingsUtility::SetIsUsingDefaultCloudRegionCode(bool value) {
    usingDefaultCloudRegionCode.Set(value);
}

bool SettingsUtility::LimitUserTracking() {
    return limitUserTracking.cached;
}

void SettingsUtility::SetLimitUserTracking(bool value) {
    limitUserTracking.Set(value);
}

bool SettingsUtility::IsPromoHidden() {
    // Doesn't depend on LoadSettings, as it goes to the preferences.
    return hideCrosspromo.Stored();
}

void SettingsUtility::SetIsPromoHidden(bool value) {
    hideCrosspromo.Set(value);
}

bool SettingsUtility::IsArcadeModeEnabled() {
    return isArcadeModeEnabled.cached;
}

void SettingsUtility::SetIsArcadeModeEnabled(bool value) {
    isArcadeModeEnabled.Set(value);
}

bool SettingsUtility::IsAutoJoinEnabled() {
    return isAutoJoinEnabled.cached;
}

void SettingsUtility::SetIsAutoJoinEnabled(bool value) {
    isAutoJoinEnabled.Set(value);
}

bool SettingsUtility::IsUsingAWSLeaderboards() {
    return isUsingAWSLeaderboards.cached;
}

void SettingsUtility::SetIsUsingAWSLeaderboards(bool value) {
    isUsingAWSLeaderboards.Set(value);
}

bool SettingsUtility::IsPlayingForTheFirstTime() {
    // Before LoadSettings this says false even on a first run.
    return firstTime.cached;
}

void SettingsUtility::SetIsPlayingForTheFirstTime(bool value) {
    firstTime.Set(value);
}

bool SettingsUtility::HasSavedGoldAtLeastOnce() {
    return savedGoldAtLeastOnce.cached;
}

void SettingsUtility::SetHasSavedGoldAtLeastOnce(bool value) {
    savedGoldAtLeastOnce.Set(value);
}

bool SettingsUtility::HasSavedEquipmentAtLeastOnce() {
    return savedEquipmentAtLeastOnce.cached;
}

void SettingsUtility::SetHasSavedEquipmentAtLeastOnce(bool value) {
    savedEquipmentAtLeastOnce.Set(value);
}

std::string SettingsUtility::CurrentLanguage() {
    // Falls back to the name of English as long as no language is stored.
    return Preferences::GetString(languageKey, EnumName(Language::en));
}

void SettingsUtility::SetCurrentLanguage(std::string_view value) {
    // Stored before ChangeLanguage, so that code it sets off reads the new language. The text
    // isn't checked: InCurrentLanguage returns an empty text for a name that Language lacks.
    Preferences::SetString(languageKey, value);
    LanguageChangerCore::Instance()->ChangeLanguage(value);
    Log::Banner("CurrentLanguage: {}", value);
}

const std::string& SettingsUtility::LocalServerCode() {
    // A reference to the variable itself, so a caller that keeps it sees later changes.
    return localServerCode;
}

void SettingsUtility::SetLocalServerCode(std::string_view value) {
    // The version isn't rebuilt here. If the local server is in use, UpdatePhotonAppVersion has to
    // follow.
    localServerCode = value;
    Preferences::SetString(localServerKey, localServerCode);
    // Logs one asterisk for each character, which keeps the code out of the log: 00042 shows as
    // five of them.
    Log::Banner("localServerCode: {}", std::string(localServerCode.size(), '*'));
}

CloudRegionCode SettingsUtility::DefaultCloudRegionCode() {
    return defaultCloudRegionCode;
}

void SettingsUtility::SetDefaultCloudRegionCode(CloudRegionCode value) {
    defaultCloudRegionCode = value;
    // Stored as a number, so renumbering the regions would change the meaning of stored choices.
    Preferences::SetInt(defaultServerKey, static_cast<int>(value));
    Log::Banner("defaultCloudRegionCode: {}", ToText(value));
}

int SettingsUtility::LastDayArcadeSettingsWasSend() {
    // Read on every call, and -1 until a day has been stored.
    return Preferences::GetInt(arcadeSettingsDayKey, neverSent);
}

void SettingsUtility::SetLastDayArcadeSettingsWasSend(int value) {
    Preferences::SetInt(arcadeSettingsDayKey, value);
}

int SettingsUtility::LastDayLocalServerCodeWasSend() {
    return Preferences::GetInt(localServerCodeDayKey, neverSent);
}

void SettingsUtility::SetLastDayLocalServerCodeWasSend(int value) {
    Preferences::SetInt(localServerCodeDayKey, value);
}

int SettingsUtility::LastReadPatchNotes() {
    return lastReadPatchNotes;
}

void SettingsUtility::SetLastReadPatchNotes(int value) {
    lastReadPatchNotes = value;
    HalveskPrefs::SetInt(lastReadPatchNotesKey, value);
}

void SettingsUtility::IncrementGamesPlayedAmount() {
    // Counts on from the copy, so LoadSettings must have run: before it the copy is 0, and the
    // stored count would be replaced by 1.
    HalveskPrefs::SetInt(playedGamesKey, ++playedGames);
}

bool SettingsUtility::ShouldDisplayTeleportHelper() {
    // The limit is included: the helper shows with 0 to 3 games played and stops at 4. In arcade
    // mode the count doesn't matter.
    return IsArcadeModeEnabled() || playedGames <= gamesHelperLimit;
}

} // namespace Halvesk
