#pragma once

#include "ui/localization/Language.h"

#include <map>
#include <string>
#include <string_view>

namespace Halvesk {

class Data;

/// The texts of one data file in one language. A file holds `"key": {"en": ..., "zh_cn": ..., "kr": ...}`.
struct TextTable {
    std::map<std::string, std::string, std::less<>> texts;
    /// Names the file in errors.
    std::string origin;

    /// Adds a file's texts. It is a fatal error if one is missing or empty in any language, has other placeholders
    /// than its English form, or is already there.
    void Read(const Data& file, Language language);
    /// It is a fatal error if there is none.
    const std::string& operator[](std::string_view key) const;
};

/// The source of LocalizedStringsCore.
struct TranslationCore : TextTable {
    static const TranslationCore& Of(Language language);
};

/// The source of LocalizedStringsQF and of ExtraText.
struct Translation : TextTable {
    TextTable extra;

    static const Translation& Of(Language language);
};

} // namespace Halvesk
