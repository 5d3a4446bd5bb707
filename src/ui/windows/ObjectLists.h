#pragma once

#include "platform/scene/SceneObject.h"

#include <span>

namespace Halvesk {

/// Shows or hides every object of a list.
inline void SetAllActive(std::span<const Ref<SceneObject>> objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(active);
    }
}

} // namespace Halvesk
