#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class PrivacyController;
struct ProjectSettingsCore;

/// Makes the first-start windows the children of `container`, in the order they are shown. Returns the privacy window,
/// which is never queued but opens the privacy page for the settings.
PrivacyController& AddFirstStartWindows(SceneObject& container, const ProjectSettingsCore& build);
/// The notice that is shown while the privacy page is open outside the game.
SceneObject& AddPolicyOpenedWindow(SceneObject& parent);

} // namespace Halvesk
