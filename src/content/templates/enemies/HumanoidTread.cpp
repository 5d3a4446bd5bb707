/*
 * Makes heavy enemies audible by their steps: plate armour clanks at fixed moments of the gait,
 * and large figures stomp through a trigger under each foot. The two are independent, so a giant
 * in plate gets both. The clips are synthesized on first use and kept in statics, so one set
 * serves all figures.
 */
#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/models/enemies/motion/HumanoidGraph.h"
#include "content/sounds/Synth.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "environment/sound/StepSounds.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

/// From this size on, a figure shakes the ground.
constexpr float GiantSize = 1.5f;

const AudioClipRef& PlateClankSound() {
    static const AudioClipRef clip = Synth::Clip("PlateClank", 0.22f, [] {
        return Synth::Strike(Synth::Body::Metal, 0.16f, 610)
            .Add(Synth::Strike(Synth::Body::Metal, 0.12f, 890), 0.045f, 0.6f)
            .Add(Synth::Noise(0.1f).BandPass(4200).Normalize().Decay(0.1f), 0, 0.5f);
    });
    return clip;
}

const AudioClips& GiantStompSounds() {
    static const AudioClips clips = Synth::Variations("GiantStomp", 2, 0.45f, [](int take) {
        // The two takes differ in the pitch of the drum and in their noise, so that steps do not
        // all sound the same.
        return Synth::Strike(Synth::Body::Drum, 0.45f, take == 0 ? 58 : 66)
            .Add(Synth::Noise(0.2f, take).LowPass(320).Normalize().Decay(0.2f), 0, 0.6f);
    });
    return clips;
}

/// The plates meet a moment after each foot has landed.
StepSound ClanksOf(std::string state, const Gait& gait) {
    // The feet land half a cycle apart. With a cycle of 0.8 seconds the clanks come at 0.06 and
    // 0.46.
    constexpr float lag = 0.06f;
    return {PlateClankSound(), {lag, gait.cycleTime / 2 + lag}, std::move(state)};
}

void AddPlateClank(const HumanoidAssembly& humanoid) {
    auto& clank = humanoid.figure.Add<StepSoundController>();
    clank.animator = humanoid.figure.Get<Animator>();
    // Pairs each state with the gait that AddWalking uses for the matching speed, so the clanks
    // keep time with the feet.
    clank.stepSounds = {ClanksOf("Run", GaitOf(humanoid.kind.tread)), ClanksOf("Walk", MarchingGait)};
    clank.stepAudioSource = humanoid.figure.AddChild("Plates").Add<AudioSource>(nullptr, 0.07f);
    // Bigger plates ring lower: size 1.25 gives a pitch of 0.8.
    clank.stepAudioSource->pitch = 1 / humanoid.kind.look.size;
    clank.stepAudioSource->maxDistance = 60;
}

void AddStomp(const HumanoidAssembly& humanoid, Bone foot) {
    // Lowered by the height of the ankle, so the trigger lies at the bottom of the foot and not at
    // the joint.
    SceneObject& sole = humanoid.rig[foot].AddChild("Sole", Axis::Down * HumanoidBuild::AnkleHeight);
    sole.SetLayer(SoleLayer);
    sole.Add<Collider>(SphereShape{0.12f}).SetTrigger();

    auto& stomp = sole.Add<WalkSound>();
    stomp.healthStateController = humanoid.Part();
    stomp.clips = GiantStompSounds();
    stomp.walk = sole.Add<AudioSource>(nullptr, 0.2f);
    stomp.walk->minDistance = 20;
}

} // namespace

void AddHeavyTread(const HumanoidAssembly& humanoid) {
    const HumanoidLook& look = humanoid.kind.look;
    if (look.armour == HumanoidLook::Armour::Plate) {
        AddPlateClank(humanoid);
    }
    // The limit itself counts: size 1.5 stomps, 1.49 does not.
    if (look.size >= GiantSize) {
        for (const HumanoidBuild::Side& side : HumanoidBuild::Sides) {
            AddStomp(humanoid, side.foot);
        }
    }
}

} // namespace Halvesk
