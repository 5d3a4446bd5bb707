#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// The inside of a building, which need only be there while somebody could see it.
class InteriorGeometryEnabler : public Component {
public:
    std::vector<Ref<SceneObject>> interiorGeometries;

    void SetInteriorGeometryState(bool isShown) {
        for (const Ref<SceneObject>& geometry : interiorGeometries) {
            geometry->SetActive(isShown);
        }
    }
};

} // namespace Halvesk
