#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// Grows the ice shield's dome from nothing, and shrinks it again, each over a fixed number of frames.
class ScalerOverTime : public Component {
public:
    static constexpr float maxScale = 15;
    static constexpr float minScale = 0.1f;

    void StartScaleUpRoutine() { StartRoutine(Approach(maxScale)); }
    void StartScaleDownRoutine() { StartRoutine(ScaleSphereDown()); }
    Routine ScaleSphereDown();

private:
    void Enabled() override { Object().SetLocalScale(0); }

    Routine Approach(float scale);
};

/// On the dome's trigger: turns the axes that touch it to ice.
class IceShieldCollision : public Component {
    void TriggerEntered(Collider& other) override;
};

/// Keeps the shards that circle the dome facing the way of its centre.
class IceShieldShards : public Component {
public:
    std::vector<Ref<SceneObject>> shards;
    Ref<SceneObject> center;

private:
    void LateUpdate() override;
};

} // namespace Halvesk
