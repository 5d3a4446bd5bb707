/*
 * Handles the animation, sounds, freezing, hits and death of flying enemies. A hit runs on the
 * client that made it and on the master: a frozen enemy bursts, while a living one takes damage or
 * is killed outright. GetKilled starts the fall, stops movement and plays the sounds, and the
 * master also schedules the removal. Freeze and Break are the two steps of the icy death, and
 * ResetElement takes back what they changed on colliders, objects and renderers.
 * `IsPlayingRpcSounds` keeps a client that has played the death cry from playing it again at the
 * master's call.
 */
#include "enemies/flyers/FlyingEnemyControllers.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/freezing/IceMaterialAnimator.h"
#include "enemies/ground/DrawAnother.h"
#include "enemies/lifecycle/EnemyAnimatorStateController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/lifecycle/FallController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"

#include <utility>

namespace Halvesk {

bool FlyingEnemyAnimatorController::IsSlowFlying() const {
    return animator->GetBool(isSlowFlying);
}

void FlyingEnemyAnimatorController::SetIsSlowFlying(bool value) {
    animator->SetBool(isSlowFlying, value);
}

bool FlyingEnemyAnimatorController::IsFastFlying() const {
    return animator->GetBool(isFastFlying);
}

void FlyingEnemyAnimatorController::SetIsFastFlying(bool value) {
    animator->SetBool(isFastFlying, value);
}

void FlyingEnemyAnimatorController::PlayWalkAnimation() {
    // The fast flag is dropped before the slow one is raised, so this call never has both set.
    SetIsFastFlying(false);
    SetIsSlowFlying(true);
}

void FlyingEnemyAnimatorController::PlayDeadAnimation() {
    animator->SetTrigger(isDead);
}

float FlyingEnemyAnimatorController::GetCurrentAnimationLength() const {
    return animator->CurrentState(0).length;
}

void FlyingEnemySoundController::DeclareCalls(RemoteCalls<FlyingEnemySoundController>& calls) {
    calls.Add<&FlyingEnemySoundController::RpcPlayWyvernDeathSound>("RpcPlayWyvernDeathSound", From::Master);
    calls.Add<&FlyingEnemySoundController::RpcStopRoarSound>("RpcStopRoarSound", From::Master);
}

void FlyingEnemySoundController::PlayWyvernDeathSound(Recipients targets) {
    Call<&FlyingEnemySoundController::RpcPlayWyvernDeathSound>(targets);
}

void FlyingEnemySoundController::StopRoarSound(Recipients targets) {
    Call<&FlyingEnemySoundController::RpcStopRoarSound>(targets);
}

void FlyingEnemySoundController::PlayWyvernDeathSound() {
    // Calls the handler directly, so the cry stays on this machine but still obeys
    // `IsPlayingRpcSounds`.
    RpcPlayWyvernDeathSound();
}

void FlyingEnemySoundController::StopRoarSound() {
    RpcStopRoarSound();
}

void FlyingEnemySoundController::RpcPlayWyvernDeathSound() {
    // A client that ran GetKilled itself has played the cry already and cleared the flag, so the
    // master's later call finds it false and stays silent.
    if (IsPlayingRpcSounds) {
        Play(deathClips, deathSoundSource);
    }
}

void FlyingEnemySoundController::RpcStopRoarSound() {
    // Needs no such check, as stopping a silent source changes nothing.
    roarSoundSource->Stop();
}

void FlyingEnemySoundController::PlayHitSound() {
    Play(hitClips, hitSoundSource);
}

void FlyingEnemySoundController::PlayHitGroundSound() {
    hitGroundSoundSource->Play();
}

void FlyingEnemySoundController::PlayWyvernFreezeSound() {
    Play(freezeClips, freezeSoundSource);
}

void FlyingEnemySoundController::PlayWyvernFreezeDeathSound() {
    if (freezeDeathClips.empty()) {
        return;
    }
    freezeDeathSoundSource->clip = DrawAnother(freezeDeathClips, randomFreezeDeathSoundNumber);
    freezeDeathSoundSource->volume = iceExplosionVolume;
    GenericPlaySoundController::PlayRandomPitchSound(freezeDeathSoundSource.Get(), minPitch, maxPitch);
}

void FlyingEnemySoundController::ResetElement() {
    // Without this, a flag cleared by GetKilled would mute the cry in the enemy's next life.
    IsPlayingRpcSounds = defaultIsPlayingRpcSounds;
}

void FlyingEnemySoundController::Play(const AudioClips& clips, const Ref<AudioSource>& source) {
    if (!clips.empty()) {
        GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(clips, source.Get(), minPitch, maxPitch);
    }
}

void FlyingEnemyFreezeController::SetReferences(SharedMaterial newDefaultMaterial,
                                                std::vector<Ref<MeshRenderer>> newRenderers, Ref<ExplodeObject> ice,
                                                std::vector<Ref<Collider>> frozenColliders,
                                                std::vector<Ref<SceneObject>> hiddenAtBurst,
                                                Ref<Halvesk::FallController> fall) {
    defaultMaterial = std::move(newDefaultMaterial);
    renderers = std::move(newRenderers);
    iceToBeBroken = ice;
    collidersToEnable = std::move(frozenColliders);
    objectsToDisable = std::move(hiddenAtBurst);
    fallController = fall;
}

void FlyingEnemyFreezeController::EnableColliders(bool enabled) {
    for (const Ref<Collider>& collider : collidersToEnable) {
        collider->SetEnabled(enabled);
    }
}

void FlyingEnemyFreezeController::StartIceCreatingProcess() {
    // The coats are built at each freeze from the current renderers, as SetReferences may have
    // replaced them.
    std::vector<IceMaterialAnimator::Coat> coats;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        coats.push_back({renderer, iceMaterial});
    }
    iceMaterialAnimator->AnimateIce(std::move(coats));
}

void FlyingEnemyFreezeController::ResetElement() {
    // Freezing switches these colliders on, so the enemy has to start its next life with them off.
    EnableColliders(false);
    for (const Ref<SceneObject>& object : objectsToDisable) {
        object->SetActive(true);
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // Break hides the renderers and the ice coat may have replaced their material, so both are
        // put back here.
        renderer->SetEnabled(true);
        renderer->SetMaterial(defaultMaterial);
    }
}

// Turning the animator off holds the pose of the moment, and the colliders come on just for the
// falling ice. The health goes to 0 though the body remains, so hit handlers have to ask about the
// ice before the health.
void FlyingEnemyFreezeController::Freeze() {
    StartIceCreatingProcess();
    enemyMovementController->SetCanMove(false);
    enemyMovementController->CanRotate = false;
    wyvernSoundController->PlayWyvernFreezeSound();
    enemyAnimatorStateController->SetAnimatorEnabled(false);
    EnableColliders(true);
    fallController->StartFalling();
    healthStateController->SetCurrentHealthPoints(0);
}

// The fall ends first, then the body is hidden, so that the bursting ice takes its place. The
// removal is delayed, which leaves time for the sound and the burst.
void FlyingEnemyFreezeController::Break(const Vector3& breakDirection) {
    fallController->StopFalling();
    for (const Ref<SceneObject>& object : objectsToDisable) {
        object->SetActive(false);
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->SetEnabled(false);
    }
    // Burst ice strikes nothing more.
    EnableColliders(false);
    wyvernSoundController->PlayWyvernFreezeDeathSound();
    iceToBeBroken->Explode(breakDirection);
    enemyEnableController->DisableEnemyDelayed();
}

void FlyingEnemyArrowHitController::DeclareCalls(RemoteCalls<FlyingEnemyArrowHitController>& calls) {
    calls.Add<&FlyingEnemyArrowHitController::RPCGetHitWyvernArrow>("RPCGetHitWyvernArrow", From::Anyone);
}

void FlyingEnemyArrowHitController::GetHit(const HitInfoAbstract& hitInfo) {
    const auto* arrow = dynamic_cast<const ArrowHitInfo*>(&hitInfo);
    // Hits that aren't ArrowHitInfo send a zero direction, which still passes the IsFinite check.
    RunHereAndOnMaster<&FlyingEnemyArrowHitController::RPCGetHitWyvernArrow>(hitInfo.Damage, HitterNumber(hitInfo),
                                                                             arrow ? arrow->HitDirection : Vector3{});
}

void FlyingEnemyArrowHitController::RPCGetHitWyvernArrow(Sender sender, float damage, int clientID,
                                                         Vector3 hitDirection) {
    // The call is open to anyone, so unusable damage and a NaN or infinite direction are turned
    // away before they reach the ice or the health.
    if (!IsValidDamage(damage) || !IsFinite(hitDirection)) {
        return;
    }
    // Asked before the health, because Freeze leaves that at 0: the other way round, frozen
    // enemies could never be broken.
    if (freezeController->IsFrozen()) {
        frozenEnemyBreakController->Break(hitDirection);
        return;
    }
    // A dead enemy may still be falling and get hit; with its points at 0 no second kill follows.
    // Of two deadly arrows, only the first to arrive counts.
    if (healthStateController->CurrentHealthPoints() > 0 && TakeDamage(damage)) {
        Kill(KillType::Arrow, CheckedHitter(sender, clientID));
    }
}

void FlyingEnemyFreezingArrowHitController::DeclareCalls(RemoteCalls<FlyingEnemyFreezingArrowHitController>& calls) {
    calls.Add<&FlyingEnemyFreezingArrowHitController::RPCGetHitWyvernFreezingArrow>("RPCGetHitWyvernFreezingArrow",
                                                                                    From::Anyone);
}

void FlyingEnemyFreezingArrowHitController::GetHit(const HitInfoAbstract& hitInfo) {
    const auto* arrow = dynamic_cast<const ArrowHitInfo*>(&hitInfo);
    // No damage is sent, since one freezing arrow kills whatever health is left.
    RunHereAndOnMaster<&FlyingEnemyFreezingArrowHitController::RPCGetHitWyvernFreezingArrow>(
        HitterNumber(hitInfo), arrow ? arrow->HitDirection : Vector3{});
}

void FlyingEnemyFreezingArrowHitController::RPCGetHitWyvernFreezingArrow(Sender sender, int clientID,
                                                                         Vector3 hitDirection) {
    if (!IsFinite(hitDirection)) {
        return;
    }
    if (freezeController->IsFrozen()) {
        // A second freezing arrow breaks the ice just like an ordinary one.
        frozenEnemyBreakController->Break(hitDirection);
    } else if (healthStateController->CurrentHealthPoints() > 0) {
        Kill(KillType::Freeze, CheckedHitter(sender, clientID));
    }
}

void FlyingEnemySimpleHitController::GetHit(const HitInfoAbstract& hitInfo) {
    // The hit is rebuilt as an ArrowHitInfo, so it passes through the arrow handler with its
    // checks and its ice; HitDirection keeps its default.
    ArrowHitInfo hit;
    hit.KillType = KillType::Arrow;
    hit.Damage = hitInfo.Damage;
    hit.Hitter = hitInfo.Hitter;
    hit.AbilityType = hitInfo.AbilityType;
    flyingEnemyArrowHitController->GetHit(hit);
}

void FlyingEnemyArrowKilledController::GetKilled(const KillInfo&) {
    if (!fallController->IsFalling) {
        fallController->StartFalling();
    }
    if (Network::IsMaster()) {
        wyvernSoundController->PlayWyvernDeathSound(To::All);
        wyvernSoundController->StopRoarSound(To::All);
        enemyEnableController->DisableEnemyDelayed();
    } else {
        wyvernSoundController->PlayWyvernDeathSound();
        wyvernSoundController->StopRoarSound();
        // Must come after the local cry, which passes through the same flag: cleared earlier, it
        // would silence that one too.
        wyvernSoundController->IsPlayingRpcSounds = false;
    }
    if (GameInfoCore::GameQuality == Quality::PC) {
        enemyAnimatorStateController->SetAnimatorEnabled(false);
    }
    enemyMovementController->SetCanMove(false);
    enemyMovementController->CanRotate = false;
}

bool FlyingEnemyHitGroundSoundController::IsTriggeredHitCollider(const Collider& other) {
    // One matching tag is enough; other contacts leave the single sound unspent.
    for (const TagType tag : {TagType::Terrain, TagType::Ground, TagType::Wall, TagType::Wood}) {
        if (HasTag(other.Object(), tag)) {
            return true;
        }
    }
    return false;
}

void FlyingEnemyHitGroundSoundController::TriggerEntered(Collider& other) {
    if (!playedHitGroundSound && IsTriggeredHitCollider(other)) {
        // A body touching ground and wall together sounds once, since the flag is set at the first
        // contact.
        playedHitGroundSound = true;
        hitGroundAudioSource->Play();
    }
}

void WyvernFlySoundController::WyvernFlyStartAnimationEvent() {
    if (!wingsWaveAudioClips.empty()) {
        GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(
            wingsWaveAudioClips, wyvernFlyAudioSource.Get(), MinPitch, MaxPitch);
    }
}

void EnemyShoutController::Enabled() {
    if (isShoutingOnTrigger) {
        SetEnabled(false);
    }
}

void EnemyShoutController::TriggerEntered(Collider& other) {
    // The empty list is tested here, before the call that picks a clip from it.
    if (isShoutingOnTrigger && HasTag(other.Object(), TagType::WyvernShoutStart) && !shoutAudioClips.empty()) {
        GenericPlaySoundController::PlayRandomSoundFromListWithRandomPitch(shoutAudioClips, shoutAudioSource.Get(), 1,
                                                                           1.1f);
    }
}

} // namespace Halvesk
