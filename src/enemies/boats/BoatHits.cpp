/*
 * Carries a boat from its first wound to its fading in the water, and drives its health bar, wake
 * and renderers. The client that scores a hit works out the damage and sends it to the master,
 * which lowers the health and, at zero, has the boat killed. The kill slows the boat and lets the
 * master stop the crew and light the fire. When the dead hull then touches water, the fade begins.
 * Health is the shared state that most of these steps test.
 */
#include "enemies/boats/BoatHits.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/boats/BoatController.h"
#include "enemies/boats/BoatCrew.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "environment/effects/ParticlesFader.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/TagType.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "ui/health/HealthBarGenericController.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {

void BoatHitController::DeclareCalls(RemoteCalls<BoatHitController>& calls) {
    calls.Add<&BoatHitController::RPCGetHit>("RPCGetHit", From::Anyone);
}

bool BoatHitController::IsHandling(const HitInfoAbstract&) const {
    return healthStateController->CurrentHealthPoints() > 0;
}

bool BoatHitController::IsFireHit(AbilityType type) {
    using enum AbilityType;
    return type == FireArrow || type == FireClaws || type == FireArrowRain || type == FireExplosion ||
           type == FireMeteorShower;
}

bool BoatHitController::IsIceHit(AbilityType type) {
    using enum AbilityType;
    return type == FreezingArrow || type == IceBolt || type == IcePiercingArrow || type == IceBlizzard;
}

float BoatHitController::DamageOf(const HitInfoAbstract& hitInfo) const {
    // The cap comes before the multiplier, so a multiplier above 1 can exceed it: with a unit of
    // 50, a hit of 80 and a fire multiplier of 1.5, the boat loses 75. Types in none of the three
    // groups pass with the cap alone.
    const float damage = std::clamp(hitInfo.Damage, 0.0f, boatInitializer->UnitHealth());
    if (IsFireHit(hitInfo.AbilityType)) {
        return damage * fireDamageMulitlier;
    }
    if (IsIceHit(hitInfo.AbilityType)) {
        return damage * iceDamageMulitlier;
    }
    if (IsNormalHit(hitInfo.AbilityType)) {
        return damage * normalDamageMulitlier;
    }
    return damage;
}

void BoatHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // A hit without a hitter still wounds, but it can earn nobody the kill.
    const int hitter = hitInfo.Hitter ? hitInfo.Hitter->ActorNumber() : NetworkPlayer::NoActor;
    Call<&BoatHitController::RPCGetHit>(To::Master, DamageOf(hitInfo), hitter);
}

void BoatHitController::RPCGetHit(Sender sender, float damage, int hitterActorNumber) {
    HealthStateController& health = *healthStateController;
    // A negative damage would heal the boat, and one that is not finite would spoil its health.
    // The health test drops hits that arrive after the fatal one, so they do not kill the boat a
    // second time.
    if (!Network::IsMaster() || !std::isfinite(damage) || damage < 0 || health.CurrentHealthPoints() <= 0) {
        return;
    }
    health.SetCurrentHealthPoints(health.CurrentHealthPoints() - damage);
    if (health.CurrentHealthPoints() <= 0) {
        // Nobody sinks a boat in another's name.
        const Ref<NetworkPlayer> killer =
            hitterActorNumber == sender.actorNumber ? Network::FindPlayer(hitterActorNumber) : nullptr;
        // When the hitter and the sender differ the killer is null, yet the boat still dies.
        enemyGetKilledController->GetKilled({.KillType = KillType::Simple, .Killer = killer});
    }
}

void BoatKilledController::GetKilled(const KillInfo&) {
    // Slowing happens wherever the kill is handled; crew and fire are for the master alone.
    enemyMovementController->SlowDown(10);
    if (Network::IsMaster()) {
        boatEnemySpawner->SetIsSpawningEnemies(false);
        boatController->SetIsOnFire(true);
    }
}

void BoatHullTriggerController::TriggerEntered(Collider& other) {
    // Water met while the boat lives is ignored, so the hull must enter it after the health has
    // run out.
    if (!HasTag(other.Object(), TagType::Water) || healthStateController->CurrentHealthPoints() > 0) {
        return;
    }
    bodyDissapearController->SetEnabled(true);
    if (particlesFader) {
        particlesFader->SetEnabled(true);
    }
}

void BoatHealthBarShower::Enabled() {
    // A boat that comes out of its pool must not wear the bar of its last voyage.
    healthBar->HideHealthBar();
    // Subscribed on each client, so the bar appears with the first change of health after
    // enabling.
    WhileEnabled(healthStateController->OnHealthPointsChanged, &BoatHealthBarShower::Show);
}

void BoatHealthBarShower::Show(float currentHealth) {
    // Full health is read afresh each time, because BoatInitializer sets it anew whenever the boat
    // is enabled.
    healthBar->ShowHealthBar(healthStateController->FullHealthPoints(), currentHealth);
}

void BoatRippleEffectEnabler::Enabled() {
    const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance();
    // With no synchronizer, or once the game is synchronized, the wake can start at once. A client
    // still joining waits for the boat's position, or the wake would begin in the wrong place.
    if (!synchronizer || synchronizer->IsGameSynchronized()) {
        EnableRippleEffect();
    } else {
        WhileEnabled(onJoinPositionSynchronizer->OnPositionSynchronize, &BoatRippleEffectEnabler::EnableRippleEffect);
    }
}

void BoatRippleEffectEnabler::EnableRippleEffect() {
    rippleEffect->Play(WithChildren::Yes);
}

void BoatReferencesSetter::SetReferences() {
    switch (GameInfoCore::GameQuality) {
    case Quality::PC: SetReferences(boatReferencesPC); break;
    case Quality::Mobile: SetReferences(boatReferencesMobile); break;
    // An unknown quality is only logged, and the fading keeps whatever renderers it had.
    default: Log::Error("Undefined game quality !!!");
    }
}

void BoatReferencesSetter::SetReferences(const BoatReferences& boatReferences) {
    bodyDissapearController->SetReferences(boatReferences.EnemyRenderers, boatReferences.ShadowCastingMode);
}

} // namespace Halvesk
