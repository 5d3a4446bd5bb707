#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class BowController;

/// Keeps its object beside the drawing hand, further towards the face the more the bow is drawn. Aiming at it, the
/// arrow lies under the eye without the controller having to touch the headset.
class OffsetSetter : public Component {
public:
    // Set by the template.
    float NewHorizontalValue = 0.69f; ///< With improved aiming.
    float VerticalOffsetValue = 0.13f;
    float HorizontalOffsetValue = 0.8f;
    Ref<SceneObject> BowHandTransform;
    Ref<SceneObject> ArrowHandTransform;
    Ref<SceneObject> CameraTransform;
    Ref<BowController> bowController;

    void InitializeWithPlayer() { SetEnabled(true); }
    void InitializeWithoutPlayer() { SetEnabled(false); }

private:
    void Update() override;
};

} // namespace Halvesk
