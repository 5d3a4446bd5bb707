#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

class FloatTextCanvas;

/// Makes the object an outlined text in the world whose letters are `letterHeight` high at the object's scale of 1.
FloatTextCanvas& MakeWorldText(SceneObject& object, float letterHeight);
/// A text of the pool, seen through whatever stands before it.
Template FloatingTextTemplate();

} // namespace Halvesk
