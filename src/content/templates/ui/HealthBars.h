#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class HealthBarController;
class HealthStateController;

/// A bar at that height above `parent`, which shows for a few seconds after each wound.
HealthBarController& AddHealthBar(SceneObject& parent, HealthStateController& health, float height);

} // namespace Halvesk
