/*
 * Raises a dome at the struck point, lets it stand and blink for the spell's lifetime, then
 * shrinks and destroys it. SetReferences has to come before Strike and Reset, which use the scaler
 * and the mesh.
 */
#include "archery/spells/ice/IceShield.h"

#include "archery/spells/ice/IceDome.h"
#include "foundation/game/Quality.h"
#include "foundation/layers/LayerManager.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void IceShield::SetReferences(Ref<ScalerOverTime> scaler, Ref<SceneObject> mesh) {
    scalerOverTime = scaler;
    abilityMesh = mesh;
    spellModel = scaler->Object();
}

void IceShield::Strike(const Collision& collision) {
    const Vector3 point = collision.FirstPoint().point;
    // A struck body part may be well above the ground, so the dome is then set on the ground below
    // it.
    const bool hasStruckEnemy = collision.object->Layer() == LayerManager::GetLayerIntByEnum(enemyLayer);
    ShowAt(hasStruckEnemy ? GroundBelow(point, groundHitLayerMask).point : point);
    scalerOverTime->StartScaleUpRoutine();
    StartRoutine(Stand());
}

void IceShield::SetOpacity(float opacity) {
    abilityMesh->Get<MeshRenderer>()->OwnMaterial().opacity = opacity;
}

// With a lifetime of 10 and 30 percent, it stands for 7 seconds and blinks for 3. The shrinking
// comes on top of the lifetime.
Routine IceShield::Stand() {
    const float lifetime = abilityData->timeToDestroySpellInSeconds;
    const float blinkingTime = lifetime * blinkingTimeInPercentage / 100;
    co_await Seconds(lifetime - blinkingTime);
    co_await Blink(blinkingTime);
    co_await scalerOverTime->ScaleSphereDown();
    DestroyIfMine();
}

// Three seconds and 3 switches give cycles of 1 second; a ratio of 2 makes the first half of each
// faded.
Routine IceShield::Blink(float seconds) {
    const float cycle = seconds / blinkingSwitches;
    const float faded = cycle / blinkingRatio;
    for (float blinks = 0; blinks < blinkingSwitches; ++blinks) {
        SetOpacity(fadeRatio);
        co_await Seconds(faded);
        SetOpacity(startFadeRatio);
        co_await Seconds(cycle - faded);
    }
}

void IceShieldReferenceSetter::SetReferences() {
    iceShield->SetReferences(ForQuality(scalerOverTimePC, scalerOverTimeMobile),
                             ForQuality(abilityMeshPC, abilityMeshMobile));
}

} // namespace Halvesk
