#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Eases a bow into its place in the hand during its first second, and holds it there.
class BowToHandSnapper : public Component {
public:
    Ref<SceneObject> bowParent;
    Vector3 BowParentLocalRotation{-90, 180, 0};

private:
    void Update() override;

    float timer = 0;
};

} // namespace Halvesk
