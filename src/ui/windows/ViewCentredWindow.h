#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Stands a window in the middle of the player's view each time it opens, turned to him, for a window that opens
/// where he happens to look rather than where its menu stands.
class ViewCentredWindow : public Component {
public:
    /// From the eyes to the window's middle, in world units.
    float distance = 5.4f;

    /// Puts the object that far along the main camera's view, facing the way it looks. Without a camera it stays.
    static void StandInView(SceneObject& window, float distance);

private:
    void Enabled() override;
};

} // namespace Halvesk
