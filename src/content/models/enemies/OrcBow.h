#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

/// An archer's bow in that grip, shooting along Z. Its object carries a MeshRenderer, and an Animator that draws and
/// releases it by the bow's flags of HumanoidParameters.
SceneObject& AddOrcBow(SceneObject& grip);

} // namespace Halvesk
