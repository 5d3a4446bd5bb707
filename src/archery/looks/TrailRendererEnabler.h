#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/rendering/Gradient.h"

namespace Halvesk {

class ArrowFlyController;
class MeshRenderer;
class PlayerControllerCore;
class TrailRenderer;

/// Knows the trail of each colour slot.
class TrailColorSetter : public Component {
public:
    /// White for an id that is no slot.
    Gradient GetTrailColor(int playerId) const;
};

/// Shows an arrow's trail while it flies.
class TrailRendererEnabler : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<TrailColorSetter> trailColorSetter;
    Ref<ArrowFlyController> arrowFlyController;
    Ref<TrailRenderer> trailOnArrow;

    bool shouldBeDisabledOnCollision = true;

    /// Gives the trail its owner's colour, now or once that is known.
    void InitializeTrail();
    void SetTrailColorForPlayer(Ref<PlayerControllerCore> player);
    void TurnOffTrailRenderer();
    void EnableTrailRenderer(bool isEnabled);
    void ResetElement() override;

private:
    void Enabled() override;
};

/// On the arrows of players, whose trails take their colour.
class TrailInitializer : public Component {
public:
    Ref<TrailRendererEnabler> trailRendererEnabler;

private:
    void Enabled() override { trailRendererEnabler->InitializeTrail(); }
};

/// Shows and hides an arrow together with its trail.
class ArrowVisibilityEnabler : public Component {
public:
    Ref<MeshRenderer> arrowRenderer;
    Ref<TrailRendererEnabler> trailRendererEnabler;

    void EnableArrowVisiblity(bool isEnabled);
    void EnableArrowTrail(bool isEnabled) { trailRendererEnabler->EnableTrailRenderer(isEnabled); }
};

} // namespace Halvesk
