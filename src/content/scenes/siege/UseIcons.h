#pragma once

#include "platform/rendering/Texture.h"
#include "platform/scene/SceneObject.h"

namespace Halvesk {

class IWithIcon;

/// The pictures over the siege engines while they can be used.
Sprite CatapultIcon();
Sprite HornIcon();
Sprite BallistaIcon();
Sprite TorchIcon();

/// An icon, `width` units across, that floats a unit above `at` in the parent's space while the usable thing says so,
/// pulsing and turned to whoever looks at it. Keep the parent upright: the icon rises along its up.
SceneObject& AddUseIcon(SceneObject& parent, const Vector3& at, Sprite sprite, IWithIcon& usable, float width = 0.5f);

} // namespace Halvesk
