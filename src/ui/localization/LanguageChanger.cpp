/*
 * Fills the game's string tables and the extra texts with one language, then has the level's
 * widgets write their captions again. ChangeLanguage picks the tables and Translate copies them
 * into static fields. LocalizerInitializer starts this with the saved language when it is enabled.
 */
#include "ui/localization/LanguageChanger.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/storage/Data.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "ui/localization/ExtraText.h"
#include "ui/localization/LocalizationController.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/localization/LocalizedStringsQF.h"
#include "ui/localization/Translation.h"

namespace Halvesk {

#define HALVESK_DEFINE_TEXT(name) std::string LocalizedStringsQF::name;
HALVESK_GAME_TEXTS(HALVESK_DEFINE_TEXT)
#undef HALVESK_DEFINE_TEXT

namespace {

/// Entries are overwritten but never removed, so references to them last. English until the first language change.
auto& CurrentExtraTexts() {
    // A copy, so that later language changes write to it and not to the English translation
    // itself.
    static auto texts = Translation::Of(Language::en).extra.texts;
    return texts;
}

void CopyGameText(std::string& field, std::string_view name, const Translation& translation) {
    // The field is recognised by its address, because its text is stored under a key that differs
    // from its name.
    field = translation[&field == &LocalizedStringsQF::lbResetWindowTitle ? "lbResetWindowTit" : name];
}

// Every text that the code names must be in the tables; the launch tells of one that is not, rather than a window.
const DataCheck namedTextsAreChecked([] {
    LanguageChanger::Translate(TranslationCore::Of(Language::en), Translation::Of(Language::en));
});

} // namespace

const std::string& ExtraText(std::string_view key) {
    auto& texts = CurrentExtraTexts();
    if (const auto found = texts.find(key); found != texts.end()) {
        return found->second;
    }
    Log::Error("No file of data/strings/extra holds the text {}", key);
    // The key becomes its own text, so the caller has something to show and the next request for
    // it finds an entry and logs nothing.
    return texts.emplace(key, key).first->second;
}

const TranslationCore& LanguageChanger::translationCoreEn() const {
    return TranslationCore::Of(Language::en);
}

const TranslationCore& LanguageChanger::translationCoreKr() const {
    return TranslationCore::Of(Language::kr);
}

const TranslationCore& LanguageChanger::translationCoreZh() const {
    return TranslationCore::Of(Language::zh_cn);
}

void LanguageChanger::ChangeLanguage(std::string_view lang) {
    // An unknown name falls back to English, so one of the three cases runs.
    switch (ParseEnum<Language>(lang).value_or(Language::en)) {
    case Language::en: Translate(translationCoreEn(), Translation::Of(Language::en)); break;
    case Language::zh_cn: Translate(translationCoreZh(), Translation::Of(Language::zh_cn)); break;
    case Language::kr: Translate(translationCoreKr(), Translation::Of(Language::kr)); break;
    }
    // Must come after Translate, or the localizers would write the old language again.
    LocalizationController::CallAllLocalizers();
}

void LanguageChanger::Translate(const TranslationCore& coreTranslation, const Translation& translation) {
    TranslateCore(coreTranslation);
// The name is passed twice, as the field to fill and as the key to look up.
#define HALVESK_COPY_TEXT(name) CopyGameText(LocalizedStringsQF::name, #name, translation);
    HALVESK_GAME_TEXTS(HALVESK_COPY_TEXT)
#undef HALVESK_COPY_TEXT
    LocalizedStringsCore::txtTeleportIndicator = translation["txtShootToTeleport"];
    for (const auto& [key, text] : translation.extra.texts) {
        // Assigns into the existing entry, which keeps references from ExtraText valid. A key that
        // the new language lacks keeps its former text.
        CurrentExtraTexts()[key] = text;
    }
}

void LocalizerInitializer::Enabled() {
    LanguageChangerCore::Instance()->ChangeLanguage(SettingsUtility::CurrentLanguage());
}

} // namespace Halvesk
