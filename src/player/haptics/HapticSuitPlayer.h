#pragma once

#include "platform/network/NetworkedComponent.h"

#include <string>

namespace Halvesk {

class BowController;
class PlayerControllerCore;

/// Plays the haptic suit's patterns for what happens to its player.
class HapticSuitPlayer : public NetworkedComponent {
public:
    enum class hitDirection { left, right, front, back };

    // Set by the template: the bows of the left-handed and the right-handed set, and the names of the patterns.
    Ref<BowController> bowSoundControllerLeft, bowSoundControllerRight;
    std::string leftHit = "left_hit";
    std::string rightHit = "right_hit";
    std::string frontHit = "front_hit";
    std::string backHit = "back_hit";
    std::string shootLeft = "shoot_left";
    std::string shootRight = "shoot_right";
    std::string bowPullLeft = "bow_pull_left";
    std::string bowPullRight = "bow_pull_right";
    std::string reward = "reward";
    std::string lowhp = "low_hp";
    std::string finished = "game_finished";
    /// In percent of the gate's allowance.
    float lowHpTriggerPoint = 10;

    void PlayBasicHapticsEvent(const std::string& key);
    void PlayBowPullHaptics();
    void PlayShootHaptics();
    /// These two play only when the victim is the local player.
    void PlayHitHaptics(const PlayerControllerCore& victim, const PlayerControllerCore& killer);
    void PlayHitHaptics(const PlayerControllerCore& victim, const Vector3& hitOrigin);
    void PlayHitHaptics(hitDirection dir);

private:
    void Enabled() override;

    void CalculateHitDir(const PlayerControllerCore& victim, const Vector3& hitDir, float hitDot);
    void OnBowStrech() { PlayBowPullHaptics(); }
    void OnPlayerGetReward() { PlayBasicHapticsEvent(reward); }
    void OnGameOver() { PlayBasicHapticsEvent(finished); }
    void OnLowHp(float hp);

    bool lowHpPlayed = false;
};

} // namespace Halvesk
