#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class ArcadeOwnerSettingsController;
class Toggle;

/// The scene introduces the controller and the toggle to its arcade switch.
struct ArcadeOwnerWindow {
    ArcadeOwnerSettingsController& controller;
    Toggle& arcadeModeToggle;
};

/// The arcade owner's settings. Their SettingsMenu goes on `host`, which must be active from the start, so that a
/// stored auto-join without a default region is switched off before anything acts on it.
ArcadeOwnerWindow AddArcadeOwnerWindow(SceneObject& parent, SceneObject& host);

} // namespace Halvesk
