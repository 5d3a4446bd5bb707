#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// On an arrow: where it was in the last frame, and which ripples it has made on this flight.
class LastFramePositionContainer : public Component, public IResetable {
public:
    Vector3 lastPosition{};
    bool hasCreatedOnEnterEffect = false;
    bool hasCreaterOnExitEffect = false;

    void ResetElement() override;

private:
    void Update() override { lastPosition = Object().Position(); }
};

/// On the outer and the inner trigger of a magic barrier: a ripple where an arrow enters the one or leaves the other.
class ProjectileDistortionCollision : public Component {
public:
    // Set by the template.
    Template distortionEffect;
    bool isInnerCollider = false;
    LayerMask OuterColliderLayerMask;

private:
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;

    void TryToCreateOnEnterEffect(const Collider& arrow, LastFramePositionContainer& flight);
    void TryToCreateOnExitEffect(const Collider& arrow, LastFramePositionContainer& flight);
    void CreateDistortionEffect(const Collider& arrow);
};

} // namespace Halvesk
