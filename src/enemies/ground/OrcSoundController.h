/*
 * Declares the sound sources, clips and pitch ranges of one enemy, together with the last death
 * clips, which all enemies share. The sources and the animator controller are used unchecked, so
 * the template has to fill them in.
 */
#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

#include <optional>

namespace Halvesk {

class AudioSource;
class GroundEnemyAnimatorController;

/// The voice of a humanoid enemy. No two deaths in a row sound alike, whichever orcs die.
class OrcSoundController : public Component, public IResetable {
public:
    static constexpr float freezeDeathVolume = 0.3f;

    // Set by the template.
    Ref<AudioSource> hit;
    // Serves ordinary and frozen deaths alike, so a new death sound replaces the clip of the one
    // before.
    Ref<AudioSource> death;
    Ref<AudioSource> freeze;
    Ref<AudioSource> roar;
    Ref<AudioSource> RunSound;
    Ref<AudioSource> WalkSound;
    // May be empty, in which case a hit makes no sound.
    AudioClips hitClips;
    AudioClips deathClips;
    AudioClips frozenDeathClips;
    AudioClips freezeClips;
    float minPitch = 1;
    float maxPitch = 1.1f;
    // The roar shares minPitch with the other sounds, so by default it ranges from 1 to 1.3.
    float maxPitchRoar = 1.3f;
    Ref<GroundEnemyAnimatorController> orcAnimatorController;

    void PlayHitSound();
    void PlayOrcDeathSound();
    void PlayOrcFrozenDeathSound();
    void PlayOrcFreezeSound();
    void PlayRoarSound();
    void SetActiveWalkSound(bool shouldBeActive);
    void SetRunSoundMaxDistance(float maxDistance);
    void ResetElement() override;

private:
    void Enabled() override;

    void Play(AudioSource& source, const AudioClipRef& clip) const;

    static inline int lastDeathClip = 0;
    static inline int lastFrozenDeathClip = 0;
    static inline const auto kept = GameState::Initial(lastDeathClip, lastFrozenDeathClip);

    // Empty until the first reset, which stores the source's own volume.
    std::optional<float> defaultDeathVolume;
};

} // namespace Halvesk
