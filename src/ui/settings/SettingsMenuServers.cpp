/*
 * Applies the rules that tie server, default region and auto-join together. Each handler writes
 * its setting first and then redraws the rows that depend on it, because the rules read the
 * settings back. Unlike the rows in the rest of the menu, these widgets are mostly used without a
 * null check, so the handlers need a menu that has them.
 */
#include "foundation/settings/SettingsUtility.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "ui/buttons/VrButton.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/settings/SettingsRows.h"

namespace Halvesk {

// The arcade owner's rows of SettingsMenu. Auto-join can only be on with a private server and a default region.

namespace {

/// Greys a toggle out, and makes the button on its object deaf.
void SetInteractable(const Toggle& toggle, bool isInteractable) {
    constexpr float GreyedOutAlpha = 0.35f;
    // Button and canvas group are both optional; the toggle's own on/off state is not touched.
    if (const Ref<VrButton> button = toggle.Get<VrButton>()) {
        button->interactionEnabled = isInteractable;
    }
    if (const Ref<CanvasGroup> group = toggle.Get<CanvasGroup>()) {
        group->alpha = isInteractable ? 1 : GreyedOutAlpha;
    }
}

} // namespace

void SettingsMenu::ToggleAutoJoin() {
    Flip(SettingsUtility::IsAutoJoinEnabled, SettingsUtility::SetIsAutoJoinEnabled, autoJoinToggle);
}

void SettingsMenu::SetToggleAutoJoin(bool visible) {
    // The setting is cleared before the toggle is drawn, so the greyed-out row shows off. Offering
    // the row again does not bring the old value back: the owner has to switch auto-join on anew.
    if (!visible) {
        SettingsUtility::SetIsAutoJoinEnabled(false);
    }
    SetInteractable(*autoJoinToggle, visible);
    Show(autoJoinToggle, SettingsUtility::IsAutoJoinEnabled());
    autoJoinToggleController->SetAutoToggle(visible);
}

void SettingsMenu::ToggleDefaultServer() {
    if (Flip(SettingsUtility::IsUsingDefaultCloudRegionCode, SettingsUtility::SetIsUsingDefaultCloudRegionCode,
             defaultServerToggle)) {
        ApplyRegionRule();
    }
}

void SettingsMenu::ApplyRegionRule() {
    const bool hasDefault = SettingsUtility::IsUsingDefaultCloudRegionCode();
    Show(defaultServerToggle, hasDefault);
    activeDefaultServerPanel->SetActive(hasDefault);
    inactiveDefaultServerPanel->SetActive(!hasDefault);
    // With no default region, auto-join is shut off. With one and a local server, it is offered.
    // With one and the global server, it is left alone, as SetGlobalServerToggle has already shut
    // it off.
    if (!hasDefault || SettingsUtility::IsUsingLocalServer()) {
        SetToggleAutoJoin(hasDefault);
    }
    for (const Ref<Toggle>& region : {EuRegionToggle, AsiaRegionToggle, USRegionToggle}) {
        SetInteractable(*region, hasDefault);
    }
    ShowRegionToggles();
}

void SettingsMenu::SetEUAsDefaultRegion() {
    ChooseRegion(CloudRegionCode::eu);
}

void SettingsMenu::SetAsiaAsDefaultRegion() {
    ChooseRegion(CloudRegionCode::asia);
}

void SettingsMenu::SetUSAsDefaultRegion() {
    ChooseRegion(CloudRegionCode::us);
}

void SettingsMenu::ChooseRegion(CloudRegionCode region) {
    SettingsUtility::SetDefaultCloudRegionCode(region);
    ShowRegionToggles();
}

void SettingsMenu::ShowRegionToggles() {
    // Reading the stored region back turns the previous choice off as the new one goes on.
    const CloudRegionCode region = SettingsUtility::DefaultCloudRegionCode();
    Show(EuRegionToggle, region == CloudRegionCode::eu);
    Show(AsiaRegionToggle, region == CloudRegionCode::asia);
    Show(USRegionToggle, region == CloudRegionCode::us);
}

void SettingsMenu::ApplyServerRule() {
    const std::string& code = SettingsUtility::LocalServerCode();
    Show(LocalServerToggle, SettingsUtility::IsUsingLocalServer());
    Show(GlobalServerToggle, !SettingsUtility::IsUsingLocalServer());
    // A code of AB12 reads "(AB12)"; an empty one puts the set-up hint in the brackets.
    LocalServer->text = "(" + (code.empty() ? LocalizedStringsCore::lbYouNeedToSetupItFirst : code) + ")";
    activeLocalToggle->SetActive(!code.empty());
    inactiveLocalToggle->SetActive(code.empty());
}

void SettingsMenu::SetLocalServerToggle() {
    SettingsUtility::SetIsUsingLocalServer(true);
    // This asks the widget, not the setting, so it relies on ApplyRegionRule having drawn the
    // default-region toggle before.
    if (defaultServerToggle->IsOn()) {
        SetToggleAutoJoin(true);
    }
    ApplyServerRule();
}

void SettingsMenu::SetGlobalServerToggle() {
    SettingsUtility::SetIsUsingLocalServer(false);
    SetToggleAutoJoin(false);
    ApplyServerRule();
}

void SettingsMenu::ResetServerToInitial() {
    // Both settings are reset together, or ApplyServerRule would show a local server as chosen
    // while asking for its set-up. No widget is redrawn here; they follow at the next
    // UpdateVisuals.
    SettingsUtility::SetLocalServerCode("");
    SettingsUtility::SetIsUsingLocalServer(false);
}

} // namespace Halvesk
