#pragma once

#include "platform/audio/AudioClip.h"
#include "player/death/PlayerDeathController.h"

#include <vector>

namespace Halvesk {

class AudioSource;
class AxeController;
class DeathIndicatorEffectController;
class PlayerMaterialsColorSetter;

/// Death in the co-op modes: the player is a ghost until the next wave, a countdown or a team-mate brings it back.
/// The asset tiers differ in what the dying player sees.
class PlayerDeathControllerWave : public PlayerDeathController {
public:
    /// With the seconds left of the escort's countdown.
    Event<float> OnRespawnTimerChanged;

    // Set by the template.
    Ref<AudioSource> audioSource;
    AudioClipRef deathSound;
    /// The death effect is long and ends in a respawn. Always so offline.
    bool isLongTimeEffectWithRespawn = false;
    Ref<DeathIndicatorEffectController> deathIndicatorEffectController;
    Ref<PlayerMaterialsColorSetter> playerMaterialsColorSetter;
    float payloadRespawnDelay = 0;
    float payloadRespawnDelaySingle = 7;

    /// An axe adds itself before it kills.
    std::vector<Ref<AxeController>>& AxesInHead() { return axesInHead; }

    void SetIsDead(bool dead) override;
    void InitializeWithPlayer() override { SetEnabled(true); }
    void InitializeWithoutPlayer() override;
    void Die(const PlayerKillInfo& playerKillInfo) override;
    void Respawn();
    void SetPlayerMaterialsToGhost(bool isGhost);

protected:
    // Only the local player's controller is asked to touch the view.
    /// Called every frame with the share of the effect that has run, and once with 1 when it is over.
    virtual void ShowEffect(float progress) = 0;
    virtual void HideEffect() = 0;

    void RemoveDeathEffect();

private:
    void Enabled() override;
    void Update() override;

    Routine PlayDeathSound();
    Routine EndDeathEffect();
    Routine CountDownToRespawn();

    float currentDeathEffectDuration = 0;
    bool isEffectRunning = false;
    RoutineHandle ending;
    RoutineHandle countdown;
    std::string gameOverInfo;
    std::vector<Ref<AxeController>> axesInHead;
};

} // namespace Halvesk
