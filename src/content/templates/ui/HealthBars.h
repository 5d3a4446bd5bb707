#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class CanvasBasedHealthbarController;
class HealthBarController;
class HealthBarGenericController;
class HealthStateController;

/// A bar at that height above `parent`, which shows for a few seconds after each wound.
HealthBarController& AddHealthBar(SceneObject& parent, HealthStateController& health, float height);
/// The same for a boss: wider, framed in gold, and large from close by too.
CanvasBasedHealthbarController& AddBossHealthBar(SceneObject& parent, HealthStateController& health, float height);
/// A bar that leans against the rocking of `carrier` and shows whatever health it is handed. Hidden at first.
HealthBarGenericController& AddCarriedHealthBar(SceneObject& carrier, float height);

} // namespace Halvesk
