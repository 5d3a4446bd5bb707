#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class TrailRenderer;

/// Shows the local player the arrow that killed them, its path, and a light where it came from.
class DeathIndicatorEffectController : public Component {
public:
    // Set by the template.
    Ref<TrailRenderer> trailRenderer;
    Ref<SceneObject> arrow;
    Ref<SceneObject> hitLightIndicator;
    float maxEffectRange = 70;
    float maxLightIntensity = 3.5f;
    float timeToDisable = 10;

    void SetReferences(float timeUntilRespawn) { timeToDisable = timeUntilRespawn; }
    void EnableDeathIndicatorEffect(Ref<SceneObject> arrowToCopy, const Vector3& killerPosition,
                                    const Vector3& victimPosition);

private:
    void Awake() override;

    void CopyArrow(const SceneObject& arrowToCopy);
    Routine DisableAfterDelay();

    Ref<SceneObject> defaultParent;
};

} // namespace Halvesk
