/*
 * Runs a wolf's freezing, shattering and dying. An arrow hit is handled on the hitting client and
 * on the master, where it shatters a frozen wolf or calls Kill on one that is not. Both a kill and
 * health running out lead to the same fall, whose death animation event sets off the howl.
 * Freezing starts a timer that ends in the same burst an arrow causes. The ResetElement methods
 * clear all this for the wolf's next life, and the reference setter hands out the parts that suit
 * the game's quality.
 */
#include "enemies/wolves/WolfControllers.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/freezing/FrozenEnemyCollisions.h"
#include "enemies/freezing/IceExplosionParticlesController.h"
#include "enemies/freezing/IceMaterialAnimator.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/identity/EnemyRenderers.h"
#include "enemies/lifecycle/BodyDissapearController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Log.h"

#include <utility>

namespace Halvesk {

// The field keeps the value even when the animator is missing or inactive, but the animator itself
// is then not told.
void WolfAnimatorController::SetIsRunning(bool value) {
    isRunning = value;
    if (IsAnimatorActive()) {
        animator->SetBool(running, value);
    }
}

void WolfAnimatorController::SetIsDead(bool value) {
    isDead = value;
    if (IsAnimatorActive()) {
        animator->SetBool(dead, value);
        // Raised only when the animator could take the flag, and again on each call with true.
        // That it happens once a life rests on the hasFallen check in WolfKillController::Fall.
        if (value) {
            onDeathAnimationPlayed();
        }
    }
}

void WolfAnimatorController::PlayDeathAnimation() {
    SetIsRunning(false);
    SetIsDead(true);
}

void WolfAnimatorController::ResetElement() {
    SetIsRunning(defaultIsRunning);
    SetIsDead(defaultIsDead);
    StopAllRoutines();
}

bool WolfAnimatorController::IsAnimatorActive() const {
    return animator && animator->Object().IsActive() && animator->IsEnabled();
}

void WolfSoundController::PlayWolfFreezeSound() {
    Play(freezeClips);
}

void WolfSoundController::PlayWolfDeathSound() {
    Play(deathClips);
}

void WolfSoundController::PlayWolfFrozenDeathSound() {
    // The lower volume stays on the shared source until ResetElement puts 0.5 back.
    audioSource->volume = freezeDeathVolume;
    Play(frozenDeathClips);
}

void WolfSoundController::ResetElement() {
    audioSource->volume = defaultDeathVolume;
}

void WolfSoundController::Enabled() {
    // The howl hangs on the animation event, so whatever starts the death animation need not know
    // about sound.
    WhileEnabled(wolfAnimatorController->onDeathAnimationPlayed, &WolfSoundController::PlayWolfDeathSound);
}

void WolfSoundController::Play(const AudioClips& clips) {
    if (!clips.empty()) {
        GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(clips, audioSource.Get(), minPitch,
                                                                           maxPitch);
    }
}

void WolfBreakController::SetReferences(std::vector<Ref<MeshRenderer>> newRenderers, Ref<ExplodeObject> ice,
                                        SharedMaterial frozenLook, SharedMaterial defaultLook,
                                        std::vector<Ref<SceneObject>> hiddenAtBurst,
                                        Ref<WolfAnimatorController> animator, Ref<WolfSoundController> sounds) {
    renderers = std::move(newRenderers);
    iceToBeBroken = ice;
    iceMaterial = std::move(frozenLook);
    defaultMaterial = std::move(defaultLook);
    objectsToDisable = std::move(hiddenAtBurst);
    wolfAnimatorController = animator;
    wolfSoundController = sounds;
}

void WolfBreakController::CollectRenderers() {
    renderers = Object().GetAllInChildren<MeshRenderer>();
}

void WolfBreakController::Freeze() {
    std::vector<IceMaterialAnimator::Coat> coats;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        coats.push_back({renderer, iceMaterial});
    }
    iceMaterialAnimator->AnimateIce(std::move(coats));
    slowingController->SetIsSlowed(true);
    slowingController->SetEnabled(true);
    wolfSoundController->PlayWolfFreezeSound();
    wolfAnimatorController->StopAllRoutines();
    // Freezing again starts a second timer. Whichever ends later finds the wolf already burst and
    // does nothing.
    StartRoutine(BreakIntoIcePartsDelayed());
}

void WolfBreakController::Break(const Vector3& breakDirection) {
    // Whatever shattered it first, it bursts once.
    if (isLocallyExploded) {
        return;
    }
    // The burst itself empties the health, since the frozen branch of RPCGetHitArrow returns
    // before any damage is taken off.
    healthStateController->SetCurrentHealthPoints(0);
    isLocallyExploded = true;
    ShowBody(false);
    wolfSoundController->PlayWolfFrozenDeathSound();
    iceToBeBroken->Explode(breakDirection);
    // Started on every client that bursts the wolf, though only the master goes on to remove it.
    // The 15 seconds leave time for the pieces and the fog to be seen.
    StartRoutine(ReturnToPool());
    iceExplosionParticlesController->AdjustFogParticles(breakDirection);
    iceExplosionParticlesController->AdjustFragmentParticles(breakDirection);
}

void WolfBreakController::ResetElement() {
    for (const Ref<SceneObject>& object : objectsToDisable) {
        object->SetActive(true);
    }
    isLocallyExploded = false;
    // Ends a break or release timer left from the last life, which would otherwise shatter or
    // remove the reused wolf.
    StopAllRoutines();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->SetEnabled(true);
    }
    slowingController->SetEnabled(false);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->SetMaterial(defaultMaterial);
    }
}

Routine WolfBreakController::BreakIntoIcePartsDelayed() {
    co_await Seconds(enemyEnableController->EffectDelay());
    // An arrow or a bump may have burst it during the wait.
    if (!isLocallyExploded) {
        // Nothing struck it, so the burst gets a zero direction.
        Break({});
    }
}

Routine WolfBreakController::ReturnToPool() {
    co_await Seconds(TimeToReleaseInPool);
    if (Network::IsMaster()) {
        Network::Destroy(Object());
    }
}

void WolfBreakController::ShowBody(bool isShown) {
    for (const Ref<SceneObject>& object : objectsToDisable) {
        object->SetActive(isShown);
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->SetEnabled(isShown);
    }
}

void WolfArrowHitController::DeclareCalls(RemoteCalls<WolfArrowHitController>& calls) {
    // Any client may send this call, so the handler checks the damage and direction and passes the
    // hitter number through CheckedHitter.
    calls.Add<&WolfArrowHitController::RPCGetHitArrow>("RPCGetHitArrow", From::Anyone);
}

bool WolfArrowHitController::IsHandling(const HitInfoAbstract& hitInfo) const {
    return EnemyHitHandler::IsHandling(hitInfo) ||
           (hitInfo.KillType == KillType::FreezingArrow && freezeController->IsFrozen());
}

void WolfArrowHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // The cast gives null for a hit that is not an ArrowHitInfo, and a zero direction is sent in
    // its place.
    const auto* arrow = dynamic_cast<const ArrowHitInfo*>(&hitInfo);
    RunHereAndOnMaster<&WolfArrowHitController::RPCGetHitArrow>(hitInfo.Damage, HitterNumber(hitInfo),
                                                                arrow ? arrow->HitDirection : Vector3{});
}

void WolfArrowHitController::RPCGetHitArrow(Sender sender, float damage, int hitterActorNumber, Vector3 hitDirection) {
    if (!IsValidDamage(damage) || !IsFinite(hitDirection)) {
        return;
    }
    // Has to come before the damage: a frozen wolf shatters whatever the arrow's strength, and
    // Kill is not called for it here.
    if (freezeController->IsFrozen()) {
        frozenEnemyBreakController->Break(hitDirection);
        return;
    }
    // Only the master changes the health here, so one arrow is not subtracted twice when the
    // hitter is another client. Kill follows whatever is left: 10 points less 4 leaves 6, and the
    // wolf is still killed.
    if (Network::IsMaster()) {
        healthStateController->SetCurrentHealthPoints(healthStateController->CurrentHealthPoints() - damage);
    }
    Kill(KillType::Arrow, CheckedHitter(sender, hitterActorNumber));
}

void WolfKillController::GetKilled(const KillInfo&) {
    Fall();
    enemyEnableController->DisableEnemyDelayed();
}

void WolfKillController::Enabled() {
    WhileEnabled(healthStateController->OnDied, &WolfKillController::OnHealthGone);
}

// Only drops the wolf. Disabling it afterwards is left to GetKilled.
void WolfKillController::OnHealthGone(Ref<HealthStateController>) {
    Fall();
}

void WolfKillController::Fall() {
    // The exchange sets the flag and returns its old value, so of a kill and a loss of health the
    // first drops the wolf and the second does nothing. ResetElement clears it for the next life.
    if (std::exchange(hasFallen, true)) {
        return;
    }
    enemyMovementController->SetCanMove(false);
    enemyMovementController->CanRotate = false;
    wolfAnimator->PlayDeathAnimation();
}

void WolfReferenceSetter::SetReferences() {
    const WolfReferences* parts = nullptr;
    switch (GameInfoCore::GameQuality) {
    case Quality::Mobile: parts = &wolfMobileReferences; break;
    case Quality::PC: parts = &wolfPCReferences; break;
    // Returns before the null parts pointer is used, so the controllers keep the references they
    // had.
    default: Log::Error("Undefined game quality !!!"); return;
    }
    slowingController->SetReferences(parts->SlowingEffect);
    wolfBreakController->SetReferences(parts->FreezeRenderers, parts->IceToBeBroken, parts->IceMaterial,
                                       parts->DefaultMaterial, parts->ObjectsToDisable, wolfAnimatorController,
                                       wolfSoundController);
    wolfAnimatorController->SetReferences(parts->Animator);
    frozenEnemyBreakOnCollisionController->SetReferences(parts->FrontCollider, parts->BackCollider);
    bodyDissapearController->SetReferences(parts->EnemyRenderers, parts->ShadowCastingMode);
    iceExplosionParticlesController->SetReferences(parts->WolfExplosionParticleSystemFog,
                                                   parts->WolfExplosionParticleSystemFragments);
}

} // namespace Halvesk
