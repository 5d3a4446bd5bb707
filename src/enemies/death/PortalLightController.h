#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class ParticleSystem;

/// A pooled shimmer that follows an enemy for as long as it emits.
class EnemyDisappearEffect : public Component {
public:
    // Set by the template.
    Ref<ParticleSystem> particle;

    void SetTarget(Ref<SceneObject> newTarget);

private:
    void FixedUpdate() override;

    Ref<SceneObject> target;
};

/// A trigger that wraps every living thing that enters it in an EnemyDisappearEffect.
class PortalLightController : public Component {
public:
    // Set by the scene.
    Template particle;

    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
