#pragma once

#include "ui/menu/MenuTeleporter.h"

namespace Halvesk {

/// Moves the player between the main menu's platforms, which lie below its object, and shows what belongs to each.
class MainMenuTeleportsController : public Component {
public:
    /// The scene sets the platform on which the menu starts.
    Ref<MenuTeleporter> currentTeleportPlatform;

    Ref<MenuTeleporter> CurrentTeleportPlatform() const { return currentTeleportPlatform; }

    void Initialize() { currentTeleportPlatform->Object().SetActive(false); }
    void Teleport(SceneObject& myRoomscale, MenuTeleporter& requestedMenuTeleporter);
};

} // namespace Halvesk
