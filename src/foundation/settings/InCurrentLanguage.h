#pragma once

#include "foundation/settings/SettingsUtility.h"
#include "platform/system/EnumNames.h"
#include "ui/localization/Language.h"

#include <string>

namespace Halvesk {

/// The one of three texts that the language setting names; empty if it names no language.
inline std::string InCurrentLanguage(const std::string& english, const std::string& chinese,
                                     const std::string& korean) {
    const std::optional<Language> language = ParseEnum<Language>(SettingsUtility::CurrentLanguage());
    if (!language) {
        return {};
    }
    return *language == Language::zh_cn ? chinese : *language == Language::kr ? korean : english;
}

} // namespace Halvesk
