#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Pulls an arrow onto a bone, so that it sticks in the body rather than in the collider around it. Disabled while
/// idle.
class BodyAttacher : public Component, public IResetable {
public:
    float attachingSpeed = 600;

    void StartAttachingArrowToBone(SceneObject& target);
    void SetInitialState() { step = 0; }
    void ResetElement() override;

private:
    void Disabled() override { SetInitialState(); }
    void Update() override;

    Ref<SceneObject> bone;
    float step = 0;
};

/// Finds the bone for an arrow that has struck an enemy.
class AttachProjectileToEnemyController : public Component {
public:
    Ref<BodyAttacher> bodyAttacher;

    void TryAttachArrowToBody(const Collision& collision);
    void DetachProjectileFromParent() { Object().SetParent(nullptr); }
};

} // namespace Halvesk
