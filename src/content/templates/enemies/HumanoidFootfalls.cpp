#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/models/ParticlePresets.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "environment/props/ShowDust.h"
#include "environment/water/FallIntoWaterSplashController.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void AddHumanoidFootfalls(const HumanoidAssembly& humanoid) {
    auto& wading =
        AddWading(humanoid.root, humanoid.figure, {&humanoid.rig[Bone::LeftFoot], &humanoid.rig[Bone::RightFoot]},
                  Axis::Down * HumanoidBuild::AnkleHeight);

    // At the hips, which the dying clip and the ragdoll both bring down to where the body lies.
    AddFallIntoWater(humanoid.root, humanoid.rig[Bone::Hips], 0.3f);

    // Where it lies, unless that is in water.
    SceneObject& fall = humanoid.rig[Bone::Hips].AddChild("FallDust");
    fall.SetLayer(SoleLayer);
    auto& dust = fall.Add<ShowDust>();
    dust.healthStateController = humanoid.Part();
    dust.isInWaterDetector = wading.leftFootIsInWaterDetector;
    dust.fallTrigger = fall.Add<Collider>(SphereShape{0.6f}).SetTrigger();
    dust.fallTrigger->SetEnabled(false);
    const float size = humanoid.kind.look.size;
    ParticleSettings puff = Particles::Puff(humanoid.kind.IsSkeleton() ? Palette::Bone : Palette::Sand, 1.8f * size);
    puff.playsWhenEnabled = false;
    AddParticles(fall, "Dust", puff);
}

} // namespace Halvesk
