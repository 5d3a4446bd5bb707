#pragma once

#include "platform/math/Color.h"
#include "player/items/PickableInteracter.h"

namespace Halvesk {

class Outline;

/// Outlines an item that can be taken: in one colour at rest, in another within reach, and not while it is held.
class OutlineController : public Component {
public:
    // Set by the template.
    Ref<PickableInteracter> pickableInteracter;
    Ref<Outline> outline;

private:
    /// Which hands do something to a two-handed item.
    struct HandFlags {
        bool left = false;
        bool right = false;

        bool& operator[](const SceneObject& hand);
        bool Any() const { return left || right; }
        bool Both() const { return left && right; }
    };

    void Enabled() override;

    void EnableGrabOutline(Ref<SceneObject> hand);
    void TryEnableHoverOutline(Ref<SceneObject> hand);
    void TryDisableOutline(Ref<SceneObject> hand);
    void ManageOutline(Ref<SceneObject> hand);
    void SetIsHovering(bool value);

    HandFlags grabbing;
    HandFlags hovering;
    bool isHovering = false;
};

} // namespace Halvesk
