#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;
class HealthStateController;

/// How often the escort's voice speaks, as chances in 0..1.
struct SoundRatesData {
    float percentageForShortEffect = 0.8f;
    float defaultPercentage = 0.6f;
    float percentageForNoCooldownEffect = 0.4f;
    float percentageForOnDiedClip = 1;
    float percentageForNearPlayerClip = 0.6f;
    float percentageForCartStoppedClip = 0.6f;
    float percentageForCartStartedClip = 0.6f;
    float percentageForStagePerfectClip = 0.6f;

    float PercentageForShortEffect() const { return percentageForShortEffect; }
    float PercentageForAnyEffect() const { return defaultPercentage; }
    float PercentageForNoCooldownEffect() const { return percentageForNoCooldownEffect; }
    float PercentageForOnDiedClip() const { return percentageForOnDiedClip; }
    float PercentageForNearPlayerClip() const { return percentageForNearPlayerClip; }
    float PercentageForCartStoppedClip() const { return percentageForCartStoppedClip; }
    float PercentageForCartStartedClip() const { return percentageForCartStartedClip; }
    float PercentageForStagePerfectClip() const { return percentageForStagePerfectClip; }
};

/// The voice of the cart's escort: it answers what happens to the cart and the stages, at random and with a
/// cooldown, so that it does not chatter. Enable it once the cart is registered.
class PayloadSoundEffectsController : public Component, public IResetable {
public:
    static constexpr float waitForCooldown = 5;

    // Set by the template.
    SoundRatesData soundRatesData;
    float timeUnderAttackToTriggerAction = 5;
    Ref<Halvesk::AudioSource> audioSource;
    AudioClipRef cartDiedClip;
    AudioClips gameStartClips, gameStartClipsShort;
    AudioClips underAttacClips, underAttacClipsShort;
    AudioClips cartStartClips, cartStartClipsShort;
    AudioClips cartStoppedClips, cartStoppedClipsShort;
    AudioClips nearPlayerClips, nearPlayerClipsShort;
    AudioClips stageFinishedPerfectlyClips, stageFinishedPerfectlyClipsShort;
    AudioClips gameFinishedClips, gameFinishedClipsShort;
    AudioClips dwarfGetHitClips, dwarfGetHitClipsShort;

    bool IsCooldown() const { return isCooldown; }
    float TimeUnderAttack() const { return timeUnderAttack; }
    bool IsCartStoppedDuringStage() const { return isCartStoppedDuringStage; }
    /// The list chosen last.
    const AudioClips* CurrentClips() const { return currentClips; }

    void ResetElement() override;

private:
    void Enabled() override;
    void Update() override;

    void CartGrounded();
    void CartStarted();
    void GameStarted();
    void PlayerOvertaken();
    void StageChanged(int index);
    void CartDiedClip();
    void GameFinished();
    void DwarfGetHit();
    void CartDied();

    bool TryPlay(const AudioClips& shortClips, const AudioClips& longClips, float chance, bool withCooldown);
    Routine EndCooldown();

    Ref<HealthStateController> cartHealth;
    /// The voice's own, so that what it says never changes a match.
    RandomSource voiceRandom{0x7E1CE};
    const AudioClips* currentClips = nullptr;
    bool isCooldown = false;
    float timeUnderAttack = 0;
    bool isCartStoppedDuringStage = false;
};

} // namespace Halvesk
