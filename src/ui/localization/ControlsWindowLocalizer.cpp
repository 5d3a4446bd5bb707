/*
 * Writes the window's captions after the base class has done its share, and picks the hint by
 * language.
 */
#include "ui/localization/ControlsWindowLocalizer.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "ui/localization/Language.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void ControlsWindowLocalizer::Localize() {
    Localizer::Localize();
    const bool isKorean = SettingsUtility::CurrentLanguage() == ToText(Language::kr);
    // Exactly one of the two hints is enabled, and only that one gets the text, so a language
    // change must run this again.
    KoreanShootAtToTeleport->SetEnabled(isKorean);
    ShootAtToTeleport->SetEnabled(!isKorean);
    (isKorean ? KoreanShootAtToTeleport : ShootAtToTeleport)->text = LocalizedStringsCore::lbShootAtToTeleport;
    Button->text = isFirstTimeWindow ? LocalizedStringsCore::btContinue : LocalizedStringsCore::btBack;
}

} // namespace Halvesk
