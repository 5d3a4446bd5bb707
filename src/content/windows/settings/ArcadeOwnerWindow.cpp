/*
 * Lays out the arcade owner's settings and splits their wiring between two components: presses go
 * to the window's controller, while SettingsMenu, on the separate host object, holds the toggles
 * for server, region, auto-join, blood and language. Both components must exist before the rows
 * are added, since the row functions fill them in. Options that can be unavailable get a shaded
 * twin in the same place. Space is cut from the right column first, then the bottom strip, and the
 * two remaining columns share what is left.
 */
#include "content/windows/settings/ArcadeOwnerWindow.h"

#include "content/windows/WindowKit.h"
#include "content/windows/settings/LanguageRows.h"
#include "platform/widgets/Canvas.h"
#include "progression/leaderboards/REVozaLeaderboardsToggleController.h"
#include "ui/localization/FontChanger.h"
#include "ui/settings/ArcadeOwnerSettingsController.h"
#include "ui/settings/SettingsRows.h"

namespace Halvesk {

namespace {

using OwnerWindow = ArcadeOwnerSettingsController;

// The gap of 6 matters to the region list, whose height is worked out from it.
Area CutOwnerRow(Area& column) {
    return column.CutTop(Kit::RowHeight, 6);
}

/// The greyed-out look of a row that cannot be used now.
SceneObject& AddShadedToggle(const Area& area, const Caption& caption, ToggleLook look) {
    const ToggleButton shaded = AddToggle(area, "Shaded", caption, look);
    // Dimming alone would leave the row pressable, so the button is switched off as well.
    shaded.button.interactionEnabled = false;
    shaded.object.Get<CanvasGroup>()->alpha = 0.35f;
    return shaded.object;
}

void AddServerRows(Area& column, OwnerWindow& window, SettingsMenu& menu) {
    AddHeading(column.CutTop(Kit::RowHeight, 10), &CoreTexts::lbServer);
    menu.GlobalServerToggle = AddToggle(CutOwnerRow(column), "GlobalServer", &CoreTexts::rbGlobal, ToggleLook::Radio)
                                  .OnPress(window, &OwnerWindow::OnToggleGlobalServer)
                                  .toggle;
    // One row is cut for both versions of the local toggle, so the shaded one covers exactly the
    // place of the live one.
    const Area row = CutOwnerRow(column);
    const ToggleButton local = AddToggle(row, "PrivateServer", &CoreTexts::rbLocal, ToggleLook::Radio)
                                   .OnPress(window, &OwnerWindow::OnToggleLocalServer);
    menu.LocalServerToggle = local.toggle;
    menu.activeLocalToggle = local.object;
    menu.inactiveLocalToggle = AddShadedToggle(row, &CoreTexts::rbLocal, ToggleLook::Radio);
    menu.LocalServer = AddLabel(column.CutTop(44), {}, {.color = Kit::FadedInk});
    AddButton(column.CutTop(70, 22).Inset(6, 0), "Setup", &CoreTexts::btSetup).OnPress(window, &OwnerWindow::OnSetup);
}

void AddRegionRows(Area& column, OwnerWindow& window, SettingsMenu& menu) {
    AddHeading(column.CutTop(Kit::RowHeight, 10), &CoreTexts::lbRegion);
    menu.defaultServerToggle = AddToggle(CutOwnerRow(column), "DefaultRegion", &CoreTexts::cbUseDefaultRegion)
                                   .OnPress(window, &OwnerWindow::OnToggleUseDefaultRegion)
                                   .toggle;
    // Room for three rows and the two gaps of 6 between them, 12 in all. Both groups below cover
    // this same area.
    const Area regions = column.CutTop(3 * Kit::RowHeight + 12, 22).Inset(24, 0);
    Area active = regions.Group("Regions");
    Area inactive = regions.Group("Shaded regions");
    menu.activeDefaultServerPanel = active.Object();
    menu.inactiveDefaultServerPanel = inactive.Object();

    // Each call takes one row from both groups, so a region's shaded copy stays level with its
    // live toggle, and the order of the calls is the order on screen.
    const auto addRegion = [&](std::string name, const Caption& caption, void (OwnerWindow::*onPress)()) -> Toggle& {
        AddShadedToggle(CutOwnerRow(inactive), caption, ToggleLook::Radio);
        return AddToggle(CutOwnerRow(active), std::move(name), caption, ToggleLook::Radio)
            .OnPress(window, onPress)
            .toggle;
    };
    menu.EuRegionToggle = addRegion("Europe", &CoreTexts::lbEurope, &OwnerWindow::OnEU);
    menu.AsiaRegionToggle = addRegion("Asia", &CoreTexts::lbAsia, &OwnerWindow::OnAsia);
    menu.USRegionToggle = addRegion("UnitedStates", &CoreTexts::lbUnitedStates, &OwnerWindow::OnUS);
}

void AddAutoJoinRow(Area strip, OwnerWindow& window, SettingsMenu& menu) {
    AddPlate(strip);
    strip = strip.Inset(12, 8);
    // The first 300 hold the toggle and its shaded twin; the message fills the rest of the strip.
    const Area row = strip.CutLeft(300);
    const ToggleButton autoJoin =
        AddToggle(row, "AutoJoin", &CoreTexts::cbAutoJoin).OnPress(window, &OwnerWindow::OnToggleAutoJoin);
    // This controller gets both versions of the toggle, and the menu gets the controller as well
    // as the live toggle.
    auto& look = window.Object().Add<AutoJoinToggleController>();
    look.autoToggle = autoJoin.object;
    look.autoToggleShaded = {AddShadedToggle(row, &CoreTexts::cbAutoJoin, ToggleLook::Check)};
    menu.autoJoinToggle = autoJoin.toggle;
    menu.autoJoinToggleController = look;
    AddLabel(strip, &CoreTexts::cbAutoJoinMessage, {.size = 31, .align = TextAlign::Left, .color = Kit::FadedInk});
}

/// Returns the toggle of arcade mode.
Toggle& AddOtherRows(Area& column, OwnerWindow& window, SettingsMenu& menu) {
    AddHeading(column.CutTop(Kit::RowHeight, 10), &CoreTexts::lbOtherSettings);
    // Neither component is given this toggle here, so it is returned for the caller to pass on.
    Toggle& arcadeMode = AddToggle(CutOwnerRow(column), "ArcadeMode", &CoreTexts::cbREVozaVersion)
                             .OnPress(window, &OwnerWindow::OnToggleArcadeMode)
                             .toggle;
    const ToggleButton old = AddToggle(CutOwnerRow(column), "OldLeaderboards", &CoreTexts::lbOldLeaderboards)
                                 .OnPress(window, &OwnerWindow::OnToggleOldLeaderboards);
    window.reVozaLeaderboardsToggleController = old.object.Add<REVozaLeaderboardsToggleController>();
    window.reVozaLeaderboardsToggleController->toggle = old.toggle;
    menu.bloodToggle = AddToggle(column.CutTop(Kit::RowHeight), "Blood", &CoreTexts::cbEnableBlood)
                           .OnPress(window, &OwnerWindow::OnToggleBlood)
                           .toggle;

    const LanguageRows rows = AddLanguageRows(column);
    menu.EnglishLanguageToggle = rows.english.OnPress(window, &OwnerWindow::OnToggleEnglish).toggle;
    menu.ChineseLanguageToggle = rows.chinese.OnPress(window, &OwnerWindow::OnToggleChinese).toggle;
    menu.KoreanLanguageToggle = rows.korean.OnPress(window, &OwnerWindow::OnToggleKorean).toggle;
    // AddLanguageRows has put the FontChanger on its group, so this search must follow that call.
    // Inactive objects are included, so the result does not depend on whether the window is open.
    menu.fontChanger = window.Object().GetInChildren<FontChanger>(Inactive::Include);
    return arcadeMode;
}

} // namespace

ArcadeOwnerWindow AddArcadeOwnerWindow(SceneObject& parent, SceneObject& host) {
    Area board =
        AddWindow<ArcadeOwnerSettingsLocalizer>(parent, "Arcade settings", {1480, 780}, &CoreTexts::lbArcadeSettings);
    auto& window = board.Object().Add<OwnerWindow>();
    auto& menu = host.Add<SettingsMenu>();
    window.settingsMenu = menu;

    AddButton(CutButtonRow(board, 1)[0], "Back", &CoreTexts::btBack).OnPress(window, &OwnerWindow::OnBack);
    // The right column is cut at full height before the auto-join strip, so the strip runs only
    // under the server and region columns.
    Area others = board.CutRight(420, 44);
    Toggle& arcadeModeToggle = AddOtherRows(others, window, menu);
    AddAutoJoinRow(board.CutBottom(130).Inset(0, 18), window, menu);
    std::vector<Area> columns = board.Columns(2, 44);
    AddServerRows(columns[0], window, menu);
    AddRegionRows(columns[1], window, menu);
    return {window, arcadeModeToggle};
}

} // namespace Halvesk
