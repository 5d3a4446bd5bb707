#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class ArcadeGameSwitcherCore;
class ArcadeOwnerSettingsController;

/// The arcade owner's settings. Their SettingsMenu goes on `host`, which must be active from the start, so that a
/// stored auto-join without a private server and a region is switched off before anything acts on it.
ArcadeOwnerSettingsController& AddArcadeOwnerWindow(SceneObject& parent, SceneObject& host,
                                                    ArcadeGameSwitcherCore& arcadeSwitch);

} // namespace Halvesk
