/*
 * Turns game events into named patterns on a haptic suit. Enabled subscribes to the match, gold,
 * gate and bow events, and their handlers end in PlayOnSuit, which does nothing while no suit is
 * connected. Hits arrive through PlayHitHaptics instead, which reduces the origin of the hit to
 * one of four sides of the victim's head.
 */
#include "player/haptics/HapticSuitPlayer.h"

#include "archery/bow/BowController.h"
#include "coop/gate/GateController.h"
#include "coop/match/WaveMatchController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/HapticSuit.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "player/PlayerControllerCore.h"
#include "progression/gold/GoldDropController.h"
#include "pvp/match/DeathMatchController.h"

namespace Halvesk {
namespace {

/// For whoever works on the suit without wearing one.
void TraceSuit(std::string_view line) {
    if (!GameInfoCore::isReleaseBuild) {
        Log::Write(LogLevel::Error, line);
    }
}

void PlayOnSuit(std::string_view pattern) {
    if (HapticSuit::connected) {
        HapticSuit::connected->Play(pattern);
    }
}

} // namespace

void HapticSuitPlayer::Enabled() {
    // Arms the low-HP pattern again, so it can play once for each time the component is enabled.
    lowHpPlayed = false;
    WhileEnabled(WaveMatchController::OnGameFinished, &HapticSuitPlayer::OnGameOver);
    WhileEnabled(DeathMatchController::OnGameFinished, &HapticSuitPlayer::OnGameOver);
    WhileEnabled(GoldDropController::OnPlayerGetGold, &HapticSuitPlayer::OnPlayerGetReward);
    WhileEnabled(GateController::onEnemiesEnter, &HapticSuitPlayer::OnLowHp);
    // The bow is chosen here once and stays the source of events until the component is enabled
    // again.
    BowController& bow = SettingsUtility::IsLeftHanded() ? *bowSoundControllerLeft : *bowSoundControllerRight;
    WhileEnabled(bow.OnBowStretch, &HapticSuitPlayer::OnBowStrech);
    if (IsMine()) {
        WhileEnabled(bow.OnShoot, &HapticSuitPlayer::PlayShootHaptics);
    }
}

void HapticSuitPlayer::PlayBasicHapticsEvent(const std::string& key) {
    TraceSuit("PlayBasicHapticsEvent : " + key);
    if (IsMine()) {
        PlayOnSuit(key);
    }
}

void HapticSuitPlayer::PlayBowPullHaptics() {
    TraceSuit("PlayBowPullHaptics");
    PlayOnSuit(SettingsUtility::IsLeftHanded() ? bowPullLeft : bowPullRight);
}

void HapticSuitPlayer::PlayShootHaptics() {
    TraceSuit("PlayShootHaptics");
    // The side is the opposite of the pull's: a right-handed player gets bowPullRight and then
    // shootLeft.
    PlayOnSuit(SettingsUtility::IsLeftHanded() ? shootRight : shootLeft);
}

void HapticSuitPlayer::PlayHitHaptics(const PlayerControllerCore& victim, const PlayerControllerCore& killer) {
    PlayHitHaptics(victim, killer.HeadTransform()->Position());
}

void HapticSuitPlayer::PlayHitHaptics(const PlayerControllerCore& victim, const Vector3& hitOrigin) {
    if (victim.IsMine()) {
        const SceneObject& head = *victim.HeadTransform();
        // Points from the head towards the origin of the hit, so a positive dot with Forward means
        // that the hit came from the front.
        const Vector3 direction = Normalized(hitOrigin - head.Position());
        CalculateHitDir(victim, direction, Dot(direction, head.Forward()));
    }
}

// Both vectors have length one, so hitDot is the cosine of the angle to the head's forward. Beyond
// 0.5 either way, the hit lies within 60 degrees of straight ahead or straight behind: 0.7 is
// front and -0.7 is back. A value of 0.3, or exactly 0.5, is decided by the head's right axis,
// where a dot of 0 counts as left.
void HapticSuitPlayer::CalculateHitDir(const PlayerControllerCore& victim, const Vector3& hitDir, float hitDot) {
    constexpr float sideLimit = 0.5f;
    if (std::abs(hitDot) > sideLimit) {
        PlayHitHaptics(hitDot > 0 ? hitDirection::front : hitDirection::back);
    } else {
        PlayHitHaptics(Dot(hitDir, victim.HeadTransform()->Right()) > 0 ? hitDirection::right : hitDirection::left);
    }
}

void HapticSuitPlayer::PlayHitHaptics(hitDirection dir) {
    TraceSuit("HIT DIR : " + ToText(dir));
    switch (dir) {
    case hitDirection::left: PlayOnSuit(leftHit); break;
    case hitDirection::right: PlayOnSuit(rightHit); break;
    case hitDirection::front: PlayOnSuit(frontHit); break;
    case hitDirection::back: PlayOnSuit(backHit); break;
    }
}

void HapticSuitPlayer::OnLowHp(float hp) {
    // The flag is set only once hp is below the limit. With a limit of 10, a value of 10 does
    // nothing, 9 plays the pattern and a later 5 stays silent.
    if (hp < lowHpTriggerPoint && !std::exchange(lowHpPlayed, true)) {
        PlayBasicHapticsEvent(lowhp);
    }
}

} // namespace Halvesk
