#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class AudioSource;

/// The voice and blows of a troll, and of the giant troll.
class TrollSoundController : public NetworkedComponent {
public:
    // Set by the template.
    Ref<AudioSource> pickingUpSound;
    Ref<AudioSource> groarSound;
    Ref<AudioSource> punchSound;
    Ref<AudioSource> deathSound;
    float soundDelay = 0.5f;
    float firstScreamDelay = 3;
    AudioClips punchClips;
    AudioClips deathClips;

    // Cues of the clips.
    void AnimationEventPlayOgreScream();
    void OnDeath();

    void PlayPickUpStoneSound();
    void PlayOgrePunchSound();
    void StopAllAudio();
};

/// The thud of a heavy body that meets the ground.
class WalkingEnemyHitGroundSoundController : public Component {
public:
    // Set by the template.
    Ref<AudioSource> hitGroundAudioSource;

    void OnHitGround();
};

} // namespace Halvesk
