#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/scene/Event.h"
#include "platform/system/GameState.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// The player's settings. Every setter stores its value at once. Until LoadSettings has run, the cached ones read as
/// false, 0 or empty.
class SettingsUtility {
public:
    static inline Event<> ToggleSoundsAndMusicAction;
    static inline Event<> OnHandDominanceChange;
    static inline Event<> OnSnapTurnChange;
    static inline Event<> OnVoiceChatSettingsChanged;

    static inline bool LoadedFromPrefs = false;
    static inline const auto kept = GameState::Initial(LoadedFromPrefs);

    /// Reads the settings, once per process, and writes each back through its setter.
    static void LoadSettings();

    // Sound.
    static bool IsMusicEnabled();
    static void SetIsMusicEnabled(bool value);
    static bool AreSoundsEnabled();
    static void SetAreSoundsEnabled(bool value);
    static bool IsVoiceChatEnabled();
    static void SetIsVoiceChatEnabled(bool value);
    static bool IsPermaVoiceChatEnabled();
    static void SetIsPermaVoiceChatEnabled(bool value);

    // Hands and comfort.
    static bool IsLeftHanded();
    static void SetIsLeftHanded(bool value);
    static bool IsSnapTurnEnabled();
    static void SetIsSnapTurnEnabled(bool value);
    static bool IsArrowHandOffseted();
    static void SetIsArrowHandOffseted(bool value);
    static bool IsControllerVibrationsEnabled();
    static void SetIsControllerVibrationsEnabled(bool value);
    static bool IsImprovedBowAiming();
    static void SetIsImprovedBowAiming(bool value);
    static bool IsBloodEnabled();
    static void SetIsBloodEnabled(bool value);
    /// The name of a Language. Setting it switches the interface's texts.
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(std::string_view value);

    // Servers.
    static const std::string& LocalServerCode();
    static void SetLocalServerCode(std::string_view value);
    /// Setting it rebuilds the application version, with or without the private server's code.
    static bool IsUsingLocalServer();
    static void SetIsUsingLocalServer(bool value);
    static bool IsUsingDefaultCloudRegionCode();
    static void SetIsUsingDefaultCloudRegionCode(bool value);
    static CloudRegionCode DefaultCloudRegionCode();
    static void SetDefaultCloudRegionCode(CloudRegionCode value);
    static bool LimitUserTracking();
    static void SetLimitUserTracking(bool value);
    static bool IsPromoHidden();
    static void SetIsPromoHidden(bool value);

    // Arcade venues.
    static bool IsArcadeModeEnabled();
    static void SetIsArcadeModeEnabled(bool value);
    static bool IsAutoJoinEnabled();
    static void SetIsAutoJoinEnabled(bool value);
    static bool IsUsingAWSLeaderboards();
    static void SetIsUsingAWSLeaderboards(bool value);
    static int LastDayArcadeSettingsWasSend();
    static void SetLastDayArcadeSettingsWasSend(int value);
    static int LastDayLocalServerCodeWasSend();
    static void SetLastDayLocalServerCodeWasSend(int value);

    // What the player has done so far.
    static bool IsPlayingForTheFirstTime();
    static void SetIsPlayingForTheFirstTime(bool value);
    static bool HasSavedGoldAtLeastOnce();
    static void SetHasSavedGoldAtLeastOnce(bool value);
    static bool HasSavedEquipmentAtLeastOnce();
    static void SetHasSavedEquipmentAtLeastOnce(bool value);
    static int LastReadPatchNotes();
    static void SetLastReadPatchNotes(int value);
    static void IncrementGamesPlayedAmount();
    /// During the first few games, and always in arcade mode.
    static bool ShouldDisplayTeleportHelper();
};

} // namespace Halvesk
