#pragma once

#include "ui/localization/LanguageChangerCore.h"

namespace Halvesk {

struct Translation;

/// The language changer of the game: it adds the game's own table and the extra texts to the core's. It needs no
/// set-up, but an object of its own.
class LanguageChanger : public LanguageChangerCore {
public:
    const TranslationCore& translationCoreEn() const override;
    const TranslationCore& translationCoreKr() const override;
    const TranslationCore& translationCoreZh() const override;

    void ChangeLanguage(std::string_view lang) override;

    /// Fills every named text of the code from the tables.
    static void Translate(const TranslationCore& coreTranslation, const Translation& translation);
};

/// Makes the scene that holds it show the saved language.
class LocalizerInitializer : public Component {
private:
    void Enabled() override;
};

} // namespace Halvesk
