#pragma once

#include "platform/scene/Component.h"
#include "player/gestures/Gesture.h"

namespace Halvesk {

class GestureHand;
class HandPickUpController;

/// One hand in the main menu. It opens while it is within reach of something to grab.
class MenuHand : public Component {
public:
    // Set by the scene. The laser and the bare hand are optional.
    Ref<SceneObject> controllerModelObject;
    Ref<SceneObject> laserObject;
    Ref<SceneObject> hand;
    Ref<GestureHand> gestureHand;
    Ref<HandPickUpController> handPickUpController;

    void ShowController(bool shown);
    void ShowHand(bool shown);
    void ShowGesture(Gesture::GestureType gesture);
    void HideGestures();
    void ShowOpenHand() { ShowGesture(Gesture::GestureType::Open); }

private:
    void Enabled() override;
};

/// Says which hand a menu hand is.
class OculusMenuHandController : public Component {
public:
    enum class HandSide { LEFT, RIGHT };

    HandSide handSide = HandSide::LEFT;
};

} // namespace Halvesk
