/*
 * Loads the stored settings, then picks a language on a first run, then sets up the player's name.
 * The first-run flag is read from a cached copy, so the load has to come first.
 */
#include "foundation/settings/SettingsLoader.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/system/Application.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "ui/localization/Language.h"

namespace Halvesk {
namespace {

Language LanguageOfTheSystem() {
    const std::string locale = Application::SystemLanguage();
    // Drops the region: ko_KR gives ko. A locale without an underscore stays whole.
    const std::string language = locale.substr(0, locale.find('_'));
    if (language == "zh") {
        return Language::zh_cn;
    }
    return language == "ko" ? Language::kr : Language::en;
}

} // namespace

void SettingsLoader::LoadSettings() {
    SettingsUtility::LoadSettings();

    Log::Info("Try set localization");
    Log::Info("Current language {}", SettingsUtility::CurrentLanguage());
    // The flag isn't cleared here, so until something clears it, each start sets the system's
    // language again.
    if (SettingsUtility::IsPlayingForTheFirstTime()) {
        Log::Info("PlayinForTheFirstTime");
        SettingsUtility::SetCurrentLanguage(EnumName(LanguageOfTheSystem()));
    }

    GameInfoCore::IsBot = false;
    GameInfoCore::AssignPlayerNameFromClientSdk();
}

} // namespace Halvesk
