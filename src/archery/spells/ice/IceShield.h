#pragma once

#include "archery/spells/ArrowSpell.h"

namespace Halvesk {

class ScalerOverTime;

/// A dome of ice in which thrown axes shatter. It blinks before it shrinks away.
class IceShield : public ArrowSpell {
public:
    // Set by the template.
    LayerMask groundHitLayerMask;
    LayerType enemyLayer = LayerType::bodyPart;
    /// The share of its lifetime that it spends blinking, in percent.
    float blinkingTimeInPercentage = 30;
    float blinkingSwitches = 3;
    /// The length of a blink over that of its faded part.
    float blinkingRatio = 2;
    /// The dome's opacity in a blink's faded part, and otherwise.
    float fadeRatio = 0.3f;
    float startFadeRatio = 1;

    void SetReferences(Ref<ScalerOverTime> scaler, Ref<SceneObject> mesh);

private:
    void Strike(const Collision& collision) override;
    void Reset() override { SetOpacity(startFadeRatio); }

    void SetOpacity(float opacity);
    Routine Stand();
    Routine Blink(float seconds);

    Ref<ScalerOverTime> scalerOverTime;
    Ref<SceneObject> abilityMesh;
};

/// Hands the ice shield the dome of the asset tier.
class IceShieldReferenceSetter : public Component, public ISettable {
public:
    Ref<IceShield> iceShield;
    Ref<ScalerOverTime> scalerOverTimePC, scalerOverTimeMobile;
    Ref<SceneObject> abilityMeshPC, abilityMeshMobile;

    void SetReferences() override;
};

} // namespace Halvesk
