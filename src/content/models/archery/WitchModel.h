#pragma once

#include "platform/animation/Animator.h"

namespace Halvesk {

/// An elven witch with her staff, facing +Z. The flags "isLearning", "isUsing", "cannotLearn" and "cannotUse" each make
/// her leave the state "Elven_Idle" for one gesture.
Animator& AddWitch(SceneObject& parent, const Vector3& position);
/// A bubbling pot on a small fire.
void AddWitchesCauldron(SceneObject& parent, const Vector3& position);

} // namespace Halvesk
