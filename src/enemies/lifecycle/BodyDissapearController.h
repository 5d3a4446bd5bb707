#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/rendering/Material.h"

#include <optional>
#include <vector>

namespace Halvesk {

class EnemyRenderers;
class MeshRenderer;

/// Disabled until the body is to go. Enabling it fades the body out and then hands it back to the pool. On the mobile
/// tier it only waits out the time of the fade.
class BodyDissapearController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    bool isPoolElement = true;
    float effectDuration = 4;
    float defaultTimer = 0;

    void SetReferences(Ref<EnemyRenderers> body, bool castsShadows);
    /// Makes the body solid again, but leaves this component enabled.
    void ResetInitialValues();
    void ResetElement() override;

private:
    void Awake() override;
    void Enabled() override;

    Routine FadeOut();
    /// With no alpha, the materials' own look returns.
    void SetAlpha(std::optional<float> alpha);

    Ref<EnemyRenderers> enemyRenderers;
    std::vector<Ref<MeshRenderer>> renderers; ///< Those that fade: none on the mobile tier.
    /// What the body's renderers go back to when it leaves the pool again.
    bool castsShadowsWhole = true;
    float timer = 0;
};

} // namespace Halvesk
