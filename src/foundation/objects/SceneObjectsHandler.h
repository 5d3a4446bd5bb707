#pragma once

#include "platform/scene/Scenes.h"

namespace Halvesk {

/// Finds components in the level's own scene, active or not.
class SceneObjectsHandler {
public:
    template <class T>
    static Ref<T> GetComponentFromScene() {
        return Scenes::Active().Find<T>(Inactive::Include);
    }

    template <class T>
    static std::vector<Ref<T>> GetComponentsFromScene() {
        return Scenes::Active().FindAll<T>(Inactive::Include);
    }
};

} // namespace Halvesk
