#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class RainController;

/// The rain that falls around a player, and its sound. It stays off unless its controller finds it due.
RainController& AddRain(SceneObject& player);

} // namespace Halvesk
