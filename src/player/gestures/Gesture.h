/*
 * Ties a gesture type to the scene object that shows it. Activating one gesture does not hide
 * another; the owner of the set has to do that.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// The model of one gesture.
class Gesture : public Component {
public:
    enum class GestureType { None, Open, Point, Ok, Scissors };

    GestureType type = GestureType::None;
    Ref<SceneObject> gestureObject;

    GestureType Type() const { return type; }
    void Activate() { gestureObject->SetActive(true); }
    void Deactivate() { gestureObject->SetActive(false); }
};

} // namespace Halvesk
