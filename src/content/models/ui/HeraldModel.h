#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class Animator;

/// A stout herald in a feathered hat, facing +Z. He waves on the trigger "Welcome", and follows the flags "Argue" and
/// "Walk".
Animator& AddHerald(SceneObject& parent);

} // namespace Halvesk
