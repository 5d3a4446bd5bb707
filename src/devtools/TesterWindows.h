#pragma once

#include "ui/windows/WindowController.h"

namespace Halvesk {

class TesterDeathMatch;
class TesterMenu;
class Text;
class Toggle;

/// The testers' window of a wave or escort match: each button hands its action to the tester menu.
class TesterWindowWController : public WindowController {
public:
    /// The window's own toggles, on which the tester menu shows its switches while the window is open.
    struct Toggles {
        Ref<Toggle> playerImmortality;
        Ref<Toggle> boostGameSpeed;
        Ref<Toggle> testGold;
        Ref<Toggle> autoShoot;
        Ref<Toggle> cooldown;
        /// The gold stepper.
        Ref<SceneObject> goldIncrementer;
    };

    // Set by the scene.
    Ref<TesterMenu> testerMenu;
    Toggles toggles;

    void OnGiveCastleMuchosHealth();
    void OnGiveCastleFullHealth();
    void OnGiveCastleOneHealth();
    void OnSetNormalTrolls();
    void OnSetBlackTrolls();
    void OnSetWyverns();
    void OnSetRedDragons();
    void OnSetGreenDragons();
    void OnSetNormalAxemans();
    void OnSetRedAxemans();
    void OnSetGizmo();
    void OnSetKanit();
    void OnSetGnur();
    void OnSetTestingRoutes();
    void OnRevertToNormalWaves();
    void OnFinishWave();
    void OnPlayerImmortal();
    void OnBoostGameSpeed();
    void OnAutoShoot();
    void OnReduceCooldown();
    void OnTestGold();
    /// To the local player's points.
    void OnAddPoints(int points);
    void OnSkipWave() { SwitchTo(WindowType::WaveChooser); }
    void OnBack() { SwitchTo(WindowType::Menu); }
    /// Flips the view between a very coarse picture and full resolution.
    void SetLowResolution();

private:
    void Enabled() override;
};

/// The testers' window of a deathmatch, which sets its clock.
class TesterWindowDController : public WindowController {
public:
    /// Set by the scene.
    Ref<TesterDeathMatch> testerDeathMatch;

    void OnSetShortTime();
    void OnSetMuchosTime();
    void OnSetDefaultTime();
    void OnBack() { SwitchTo(WindowType::Menu); }
    void SetLowResolution();
};

/// Takes a typed wave number, and goes back to the testers' window.
class WaveChooserWindowController : public WindowController {
public:
    // Set by the scene.
    Ref<TesterMenu> testerMenu;
    Ref<Text> waveNumber;

    void OnSetWave();
    void OnSetWaveAndSkipCurrent();
    void OnBack() { SwitchTo(WindowType::Tester); }
};

} // namespace Halvesk
