#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class WindowsDisabler;

/// The target that the menu's laser points at to reach one of the main menu's platforms.
class MenuTeleporter : public Component {
public:
    // Set by the scene.
    std::vector<Ref<SceneObject>> itemsOfInactivePlatform; ///< Shown while the player is elsewhere.
    std::vector<Ref<SceneObject>> itemsOfActivePlatform;   ///< Shown while the player stands here.
    Ref<SceneObject> RoomScalePositionVive;
    Ref<SceneObject> RoomScalePositionOculus;
    Ref<WindowsDisabler> windowsDisabler; ///< May be empty.
    Ref<SceneObject> canvasDirection;     ///< Faces the way the player looks after recentring.

    /// Puts the rig on this platform without turning it.
    void Teleport(SceneObject& roomScale);
    void SetRoomscalePositon(SceneObject& roomScale, const Vector3& position) { roomScale.SetPosition(position); }
};

} // namespace Halvesk
