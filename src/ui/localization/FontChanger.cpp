/*
 * Swaps the typeface of all texts below the object at the start, unless the saved language is
 * English.
 */
#include "ui/localization/FontChanger.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/system/EnumNames.h"
#include "platform/widgets/Text.h"
#include "ui/localization/Language.h"

namespace Halvesk {

void FontChanger::Start() {
    // A saved name that matches no language counts as English, so the texts then keep their
    // typefaces.
    if (ParseEnum<Language>(SettingsUtility::CurrentLanguage()).value_or(Language::en) != Language::en) {
        ChangeFont();
    }
}

void FontChanger::ChangeFont() {
    for (const Ref<Text>& text : Object().GetAllInChildren<Text>(Inactive::Include)) {
        text->typeface = usedFont;
    }
}

void LanguageToggleContentSwitcher::Awake() {
    chineseToggle->SetActive(true);
    koreanToggle->SetActive(true);
}

} // namespace Halvesk
