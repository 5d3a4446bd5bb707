#pragma once

#include "ui/first_start/FirstWindowController.h"

namespace Halvesk {

/// Asks for room to move, at every launch.
class PlayAreaWarningController : public FirstWindowController {};

/// The controls, for a new player and for every guest of an arcade. The settings open it too.
class ControlsWindowController : public FirstWindowController {
public:
    bool CheckIfWindowShouldBeQueued() override;
    void OnBack() { SwitchTo(WindowType::Settings); }
};

/// Tells a new player about levels, spells and the shop.
class RpgElementsWindowController : public FirstWindowController {
public:
    bool CheckIfWindowShouldBeQueued() override;
};

/// Tells how to keep progress in the cloud, once in an installation, on a headset that needs a permission for it.
class SaveInCloudWindowController : public FirstWindowController {
public:
    bool CheckIfWindowShouldBeQueued() override;
};

/// Advice for the headset whose cameras lose a hand that is held at the cheek.
class ControllerTrackingWindowController : public FirstWindowController {
public:
    bool CheckIfWindowShouldBeQueued() override;
};

/// Thanks a new player of the early-access edition.
class EarlyAccessWindowController : public FirstWindowController {
public:
    bool CheckIfWindowShouldBeQueued() override;
};

/// The notice that the privacy page has been opened outside the game.
class PolicyOpenedInBrowserCanvasController : public FirstWindowController {
public:
    bool CheckIfWindowShouldBeQueued() override { return false; }
    void OnApplyChanges() { SwitchTo(WindowType::Settings); }
};

/// Marks the player as new when its object is destroyed. On a first run that happens at once, in time for the
/// first-start windows; otherwise with the scene, when none of them will ask again.
class FirstTimeMainMenuInLaunchChecker : public Component {
private:
    void Start() override;
    void Destroyed() override;
};

} // namespace Halvesk
