#pragma once

#include "content/windows/Area.h"
#include "ui/windows/WindowType.h"

namespace Halvesk {

class RegionWindowEnabler;
struct MainMenuAnchors;

// Each lists its windows with the menu, closed.

/// The choice of a region, and the connecting window.
void AddRegionWindows(const MainMenuAnchors& menu, RegionWindowEnabler& connector);
/// The room browser and the password window. Returns the browser.
Area AddRoomBrowser(const MainMenuAnchors& menu);
void AddCreatingWindow(const MainMenuAnchors& menu);
/// The arcade owner's settings, which these lead back to, must be listed already.
void AddLocalServerWindows(const MainMenuAnchors& menu);

/// The window that the menu opens for that type.
Ref<SceneObject> ListedWindow(const MainMenuAnchors& menu, WindowType type);

} // namespace Halvesk
