#pragma once

#include "platform/audio/AudioClip.h"
#include "player/death/PlayerDeathController.h"

#include <string>

namespace Halvesk {

class AudioSource;
class FloatTextCanvas;
class FloatingTextController;
class PlayerMaterialsColorSetter;

/// Death in a deathmatch: the player is a ghost for a few seconds, sees a counter, and then asks the master for a new
/// platform. The asset tiers differ in what the dying player sees.
class PlayerDeathControllerDm : public PlayerDeathController {
public:
    static constexpr float timeUntilRespawn = 5;
    static constexpr float timeUntilCounterToRespawnShouldBeVisible = 2;
    static constexpr float respawnTimerTextDistanceFromPlayer = 2;
    /// Added before the counter is rounded.
    static constexpr float animationOffset = 0.5f;

    // Set by the template.
    AudioClipRef deathSound;
    Ref<AudioSource> deathAudioSource;
    Ref<PlayerMaterialsColorSetter> playerMaterialsColorSetter;

    void SetIsDead(bool dead) override;
    void InitializeWithPlayer() override { SetEnabled(true); }
    void InitializeWithoutPlayer() override;
    void Die(const PlayerKillInfo& playerKillInfo) override;

    /// Dead, with the ghostly seconds over, until the master has answered.
    bool IsWaitingForRespawn() const { return IsDead() && deathEffectTimeFinished; }
    void SetPlayerMaterialsToGhost(bool isGhost);
    /// Seconds since the death.
    float CurrentTimeToRespawn() const { return currentTimeToRespawn; }

protected:
    // On the owner only: what the dying player sees.
    /// When the dead flag changes either way.
    virtual void DeadChanged(bool isDead) = 0;
    /// As a death starts, after the flag is set.
    virtual void DeathStarted() {}

private:
    void Enabled() override;
    void Update() override;

    Routine PlayDeathSound();
    Routine ShowRespawnText();
    void MasterSwitched();

    bool deathEffectTimeFinished = false;
    float currentTimeToRespawn = 0;
    Ref<FloatTextCanvas> canvasWithTimeToRespawn;
    /// What the counter last said, by which a canvas that the pool has handed on is told.
    std::string shownCounter;
};

/// On the PC tier the dead see the world without colour.
class PlayerDeathControllerDmPC : public PlayerDeathControllerDm {
public:
    void InitializeWithoutPlayer() override;

private:
    void DeadChanged(bool isDead) override;
};

/// On the mobile tier the camera's death-effect object veils the view.
class PlayerDeathControllerDmMobile : public PlayerDeathControllerDm {
private:
    void DeadChanged(bool isDead) override;
    void DeathStarted() override;
};

} // namespace Halvesk
