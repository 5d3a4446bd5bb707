/*
 * Gives a humanoid its voice, its breathing and rattling, and its footsteps. Cries come from a
 * point on the root, murmurs from the hips and steps from the figure, each through its own
 * sources, which are handed to the controllers that play them. Skeletons and orcs differ in the
 * set of clips, not in the wiring.
 */
#include "content/sounds/enemies/EnemySounds.h"
#include "content/templates/enemies/EnemyEffects.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcSoundController.h"
#include "enemies/ground/OrcVoiceEffects.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {
namespace {

/// A source that carries to the platforms.
AudioSource& AddCry(SceneObject& object, AudioClipRef clip, float volume) {
    auto& source = object.Add<AudioSource>(std::move(clip), volume);
    source.minDistance = 20;
    return source;
}

/// A loop that is only heard from close by.
AudioSource& AddMurmur(SceneObject& object, AudioClipRef clip, float volume) {
    auto& source = object.Add<AudioSource>(std::move(clip), volume);
    source.loop = true;
    source.playWhenEnabled = true;
    source.maxDistance = 25;
    return source;
}

} // namespace

void AddHumanoidVoice(const HumanoidAssembly& humanoid) {
    const HumanoidKind& kind = humanoid.kind;
    const EnemyVoice& voice = kind.IsSkeleton() ? SkeletonVoice() : OrcVoice();
    // Hangs on the unscaled root, hence the size in the height: 3 at size 1, 4.5 at size 1.5.
    SceneObject& mouth = humanoid.root.AddChild("Voice", Axis::Up * (3 * kind.look.size));
    SceneObject& hips = humanoid.rig[Bone::Hips];

    auto& sounds = humanoid.figure.Add<OrcSoundController>();
    sounds.orcAnimatorController = humanoid.Part();
    sounds.roar = AddCry(mouth, voice.roar, 0.33f);
    // Hit, death and freeze start without a clip, because theirs come from the lists assigned
    // further down.
    sounds.hit = AddCry(mouth, {}, 0.4f);
    sounds.death = AddCry(mouth, {}, 0.45f);
    sounds.freeze = AddCry(mouth, {}, 0.35f);
    sounds.RunSound = AddMurmur(hips, voice.rattle, 0.05f);
    sounds.WalkSound = AddMurmur(hips, voice.rattle, 0.03f);
    // Murmurs play as soon as they are enabled, so without this both rattles would sound at once
    // from the start.
    sounds.WalkSound->SetEnabled(false);
    sounds.hitClips = voice.hits;
    sounds.deathClips = voice.deaths;
    sounds.freezeClips = FreezingSounds();
    sounds.frozenDeathClips = IceShatterSounds();

    // The bigger, the deeper.
    const float depth = 1 / std::sqrt(kind.look.size);
    // Scales the controller's own defaults, which keeps the spread between low and high in
    // proportion. Size 2.25 gives a depth of 2/3, so a pitch of 0.9 becomes 0.6.
    sounds.minPitch *= depth;
    sounds.maxPitch *= depth;
    sounds.maxPitchRoar *= depth;

    mouth.Add<RandomOrcRoar>().Breathing = AddMurmur(hips, voice.breathing, RandomOrcRoar::breathingVolume);
    humanoid.figure.Add<OrcCelebrateSoundPlayer>().gruntSound = OrcGruntTemplate();

    // Steps grow louder with size, from 0.14 at size 1 to 0.28 at size 2.
    auto& stepSource = humanoid.figure.Add<AudioSource>(nullptr, 0.14f * kind.look.size);
    stepSource.maxDistance = 60;
    auto& steps = humanoid.figure.Add<FootstepsSoundBasedOnAnimationController>();
    steps.audioClips = voice.footsteps;
    steps.SetReferences(stepSource);
}

} // namespace Halvesk
