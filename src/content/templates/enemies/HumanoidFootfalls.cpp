#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/world/Water.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "environment/props/ShowDust.h"
#include "environment/water/FallIntoWaterSplashController.h"
#include "environment/water/WaterInfo.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

IsInWaterDetector& AddWaterFeeler(const HumanoidAssembly& humanoid, Bone foot) {
    SceneObject& feeler = humanoid.rig[foot].AddChild("WaterFeeler", Axis::Down * HumanoidBuild::AnkleHeight);
    feeler.SetLayer(WaderLayer);
    feeler.Add<Collider>(SphereShape{0.15f}).SetTrigger();
    return feeler.Add<IsInWaterDetector>();
}

} // namespace

void AddHumanoidFootfalls(const HumanoidAssembly& humanoid) {
    auto& wading = humanoid.figure.Add<OnAnimationWaterSplashController>();
    wading.splashPrefab = WadingSplashTemplate();
    wading.leftFootIsInWaterDetector = AddWaterFeeler(humanoid, Bone::LeftFoot);
    wading.rightFootIsInWaterDetector = AddWaterFeeler(humanoid, Bone::RightFoot);

    // At the hips, which the dying clip and the ragdoll both bring down to where the body lies.
    SceneObject& probe = humanoid.rig[Bone::Hips].AddChild("FallIntoWater");
    probe.SetLayer(WaderLayer);
    auto& splash = probe.Add<FallIntoWaterSplashController>();
    splash.bigSplashPrefab = WaterSplashTemplate(WaterSize::Big);
    splash.smallSplashPrefab = WaterSplashTemplate(WaterSize::Small);
    splash.healthStateController = humanoid.Part();
    splash.collider = probe.Add<Collider>(SphereShape{0.3f}).SetTrigger();
    splash.collider->SetEnabled(false);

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
