#pragma once

#include "platform/scene/Scene.h"

namespace Halvesk {

/// The herald who advertises the product at that address, left of the main platform. `eye` is the player's view.
void AddPromotion(Scene& scene, SceneObject& eye, const std::string& storePage);

} // namespace Halvesk
