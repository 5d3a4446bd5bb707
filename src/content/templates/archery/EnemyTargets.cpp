/*
 * Hangs on an enemy's chest what spells aim at or stick to, and hands the dark mark's two particle
 * tiers to the hit controller through the debuff effect.
 */
#include "content/templates/archery/EnemyTargets.h"

#include "archery/hits/BodyDebuffEffect.h"
#include "archery/hits/BodyMarkers.h"
#include "archery/hits/EnemyGetHitController.h"
#include "content/models/ParticlePresets.h"
#include "content/templates/archery/ElementParticles.h"

namespace Halvesk {

void AddSpellTargets(SceneObject& root, SceneObject& chest, float width) {
    chest.Add<FireArrowAttachPoint>();

    auto& homing = root.Add<HomingTarget>();
    homing.target = chest;
    homing.mobileTarget = chest;

    ParticleSettings aura = ElementAura(AbilityParticleType::dark, width * 0.6f);
    // Replaces the aura's own, narrower radius: for a width of 1.5 it is 0.9, not 0.3 * 0.9 =
    // 0.27.
    aura.radius = width * 0.6f;
    aura.rate = 30;
    aura.lifetime = {0.6f, 0.9f};
    auto& debuff = root.Add<BodyDebuffEffect>();
    debuff.particleSystemPC = AddParticles(chest, "DarkMark", aura);
    debuff.particleSystemMobile = AddParticles(chest, "DarkMarkMobile", Lighter(aura));
    root.Get<EnemyGetHitController>()->bodyDebuffEffect = debuff;
}

} // namespace Halvesk
