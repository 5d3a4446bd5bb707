#pragma once

#include "ui/pointers/SteamVR_LaserPointer.h"

namespace Halvesk {

class MoveScrollRect;

/// The main menu's pointer, which also drags lists, holds buttons down and teleports between the menu's platforms.
class SteamVR_MenuLaserPointer : public SteamVR_LaserPointer {
public:
    /// The rig that a teleport moves.
    Ref<SceneObject> myPlatform;

private:
    void Track(const std::optional<RayHit>& hit) override;
    void Press() override;
    void Release() override;

    float actualHitPositionY = 0;
    Ref<MoveScrollRect> scrollableItem;
    /// Pressed and not yet released.
    Ref<VrButton> vrButton;
};

} // namespace Halvesk
