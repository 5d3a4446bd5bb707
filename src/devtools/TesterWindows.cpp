/*
 * Turns button presses in the testers' windows into calls on whatever the scene has wired to them.
 * In a wave or escort match nearly every handler goes through Run to the tester menu, which does
 * the work and holds the switches; the deathmatch window talks to its clock helper instead. Adding
 * points and changing the resolution need neither. A reference that is not set makes its button do
 * nothing. The wave chooser passes on its typed text and then returns to the testers' window.
 */
#include "devtools/TesterWindows.h"

#include "devtools/TesterDeathMatch.h"
#include "devtools/TesterMenu.h"
#include "environment/rendering/RenderTextureChanger.h"
#include "platform/widgets/Text.h"
#include "progression/points/PlayerStatistics.h"

namespace Halvesk {
namespace {

// The action is a template argument, so a wrong name fails to compile. Only a public TesterMenu
// method that takes no arguments and returns nothing fits; one with a parameter, such as
// SkipToStage, needs its own handler. Whether the build allows the action is left to the menu.
template <void (TesterMenu::*Action)()>
void Run(const Ref<TesterMenu>& menu) {
    if (menu) {
        ((*menu).*Action)();
    }
}

} // namespace

// Runs each time the window is enabled, since the menu's switches may have changed while it was
// closed. The references must be handed over before ShowSwitches, which works through them.
void TesterWindowWController::Enabled() {
    if (testerMenu) {
        testerMenu->togglePlayerImmortality = toggles.playerImmortality;
        testerMenu->toggleBoostGameSpeed = toggles.boostGameSpeed;
        testerMenu->toggleTestGold = toggles.testGold;
        testerMenu->toggleAutoShoot = toggles.autoShoot;
        testerMenu->toggleCooldown = toggles.cooldown;
        testerMenu->goldIncrementerGO = toggles.goldIncrementer;
        testerMenu->ShowSwitches();
    }
}

void TesterWindowWController::OnGiveCastleMuchosHealth() {
    Run<&TesterMenu::GiveMuchosHealthToCastle>(testerMenu);
}
void TesterWindowWController::OnGiveCastleFullHealth() {
    Run<&TesterMenu::GiveFullHealthToCastle>(testerMenu);
}
void TesterWindowWController::OnGiveCastleOneHealth() {
    Run<&TesterMenu::GiveOneHelathToCastle>(testerMenu);
}
void TesterWindowWController::OnSetNormalTrolls() {
    Run<&TesterMenu::SetNormalTrollsOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetBlackTrolls() {
    Run<&TesterMenu::SetBlackTrollsOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetWyverns() {
    Run<&TesterMenu::SetWyvernsOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetRedDragons() {
    Run<&TesterMenu::SetRedDragonsOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetGreenDragons() {
    Run<&TesterMenu::SetGreenDragonsOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetNormalAxemans() {
    Run<&TesterMenu::SetNormalAxeMansOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetRedAxemans() {
    Run<&TesterMenu::SetRedAxeMansOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetGizmo() {
    Run<&TesterMenu::SetGizmoOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetKanit() {
    Run<&TesterMenu::SetKanitOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetGnur() {
    Run<&TesterMenu::SetGnurOnWaves>(testerMenu);
}
void TesterWindowWController::OnSetTestingRoutes() {
    Run<&TesterMenu::SetWavesForTestingRoutes>(testerMenu);
}
void TesterWindowWController::OnRevertToNormalWaves() {
    Run<&TesterMenu::RevertToNormalWaves>(testerMenu);
}
void TesterWindowWController::OnFinishWave() {
    Run<&TesterMenu::FinishWave>(testerMenu);
}
void TesterWindowWController::OnPlayerImmortal() {
    Run<&TesterMenu::SetImmortality>(testerMenu);
}
void TesterWindowWController::OnBoostGameSpeed() {
    Run<&TesterMenu::SetGameSpeed>(testerMenu);
}
void TesterWindowWController::OnAutoShoot() {
    Run<&TesterMenu::SetAutoShoot>(testerMenu);
}
void TesterWindowWController::OnReduceCooldown() {
    Run<&TesterMenu::SetCooldown>(testerMenu);
}
void TesterWindowWController::OnTestGold() {
    Run<&TesterMenu::ToggleTestingGold>(testerMenu);
}

// Works on the statistics directly, so it needs no tester menu. The amount is added to the present
// total: at 120 points, a button with 50 passes on 170, and a negative amount passes on a lower
// total.
void TesterWindowWController::OnAddPoints(int points) {
    if (const Ref<PlayerStatistics> statistics = PlayerStatistics::Instance()) {
        statistics->SetPointsNumber(statistics->PointsNumber() + points);
    }
}

void TesterWindowWController::SetLowResolution() {
    RenderTextureChanger::ChangeRenderScale();
}

void TesterWindowDController::SetLowResolution() {
    RenderTextureChanger::ChangeRenderScale();
}

void TesterWindowDController::OnSetShortTime() {
    if (testerDeathMatch) {
        testerDeathMatch->SetTimeDeathMatchToFiveSecond();
    }
}

void TesterWindowDController::OnSetMuchosTime() {
    if (testerDeathMatch) {
        testerDeathMatch->SetInfinityTime();
    }
}

void TesterWindowDController::OnSetDefaultTime() {
    if (testerDeathMatch) {
        testerDeathMatch->SetDefaultTimeDeathMatch();
    }
}

// The text goes over exactly as typed; the menu decides whether it is a wave number, so text it
// refuses gives no message here.
void WaveChooserWindowController::OnSetWave() {
    if (testerMenu && waveNumber) {
        testerMenu->SetNextWave(waveNumber->text);
    }
    // Stands outside the check, so the tester gets back to the window even when the menu or the
    // text field is not set.
    SwitchTo(WindowType::Tester);
}

void WaveChooserWindowController::OnSetWaveAndSkipCurrent() {
    if (testerMenu && waveNumber) {
        testerMenu->SkipToWave(waveNumber->text);
    }
    SwitchTo(WindowType::Tester);
}

} // namespace Halvesk
