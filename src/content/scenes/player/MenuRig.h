#pragma once

#include "platform/scene/SceneObject.h"
#include "player/hands/HandSide.h"

#include <functional>

namespace Halvesk {

class Camera;
class ManualPoseRecenter;
class SteamVR_LaserPointer;

/// The player in the main menu.
struct MenuRig {
    /// Carries the camera, its fade and the listener.
    SceneObject& head;
    Camera& camera;
    /// Its `menuTeleportsController` is left to the scene.
    ManualPoseRecenter& recenter;
    /// The fists that show the equipped bow: the left one of a right-handed player, and the reverse.
    SceneObject& rightHandedBowHand;
    SceneObject& leftHandedBowHand;
};

using MenuPointerBuilder = std::function<SteamVR_LaserPointer&(SceneObject& hand, HandSide side)>;

/// Makes `root`, which stands on the floor, a tracked head with both layouts of hands and snap turning. Each
/// layout's dominant hand gets a pointer.
MenuRig AddMenuRig(SceneObject& root, const MenuPointerBuilder& addPointer);

} // namespace Halvesk
