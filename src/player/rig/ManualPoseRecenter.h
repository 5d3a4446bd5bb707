#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class MainMenuTeleportsController;
class TeleportPlatformHolder;

/// On the tracked head: makes where the player stands and looks the rig's centre and forward again.
class ManualPoseRecenter : public Component {
public:
    // Set by the template. The offset is the head's parent, and the rotation offset the parent of that.
    Ref<TeleportPlatformHolder> teleportPlatform;
    Ref<MainMenuTeleportsController> menuTeleportsController;
    Ref<SceneObject> offsetTransform;
    Ref<SceneObject> rotationOffset;
    bool isMenuPlayer = false;

    void Recenter();
    /// The anchor of the platform that the player stands on.
    Ref<SceneObject> CurrentTeleportCollider() const;

private:
    void Enabled() override;
};

} // namespace Halvesk
