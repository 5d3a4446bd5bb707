/*
 * Builds the heading and the three radio toggles and leaves the press handlers to the caller,
 * which gets the toggles back.
 */
#include "content/windows/settings/LanguageRows.h"

#include "ui/localization/FontChanger.h"

namespace Halvesk {

LanguageRows AddLanguageRows(Area& column) {
    AddHeading(column.CutTop(Kit::RowHeight, 10), &CoreTexts::lbLanguage);
    // The 12 makes room for the two gaps of 6 between the three rows.
    const Area group = column.CutTop(3 * Kit::RowHeight + 12).Group("Languages");
    const std::vector<Area> rows = group.Rows(3, 6);
    const LanguageRows languages{AddToggle(rows[0], "English", "English", ToggleLook::Radio),
                                 AddToggle(rows[1], "Chinese", "简体中文", ToggleLook::Radio),
                                 AddToggle(rows[2], "Korean", "한국어", ToggleLook::Radio)};
    // Callers find this component by searching their children.
    group.Object().Add<FontChanger>();
    auto& switcher = group.Object().Add<LanguageToggleContentSwitcher>();
    switcher.chineseToggle = languages.chinese.object;
    switcher.koreanToggle = languages.korean.object;
    return languages;
}

} // namespace Halvesk
