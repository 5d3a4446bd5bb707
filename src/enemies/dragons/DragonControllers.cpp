/*
 * Ties together a dragon's sounds, fire and death. Entering a zone starts a routine that plays the
 * fire and applies damage after timed waits: each client kills its own player, while the gate is
 * changed on the master alone. Deaths come in through GetKilled, which animates the death locally;
 * the master then repeats it to the others and may choose a new route. `canAttack` links the two
 * halves: death clears it before stopping the routines, and ResetElement restores it for the next
 * life.
 */
#include "enemies/dragons/DragonControllers.h"

#include "archery/hits/HealthStateController.h"
#include "coop/gate/GateController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RoutePoint.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Log.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathController.h"
#include "player/teleport/TeleportCollider.h"
#include "ui/localization/LocalizedStringsQF.h"

namespace Halvesk {
namespace {

void PlayRandom(const AudioClips& clips, const Ref<AudioSource>& source) {
    if (source && !clips.empty()) {
        GenericPlaySoundController::PlayRandomSoundFromList(clips, source.Get());
    }
}

Ref<PlayerController> ControllerOf(const Ref<PlayerControllerCore>& core) {
    return core ? core->Object().Get<PlayerController>() : nullptr;
}

} // namespace

void DragonAudio::SetMovementSound(bool isMoving) {
    if (!runSource) {
        return;
    }
    runSource->SetEnabled(isMoving);
    if (isMoving && runclip && !runSource->IsPlaying()) {
        runSource->clip = runclip;
        runSource->loop = true;
        runSource->Play();
    }
}

void DragonAudio::PlayDragonAttackSound() {
    PlayRandom(attackClips, attackSource);
    PlayRandom(fieryBreathClips, fieryBreath);
}

void DragonAudio::PlayDragonDeathSound() {
    PlayRandom(deathClips, deathSource);
}

void DragonAudio::StopAttackSound() {
    for (const Ref<AudioSource>& source : {attackSource, fieryBreath}) {
        if (source) {
            source->Stop();
        }
    }
}

void DragonAudio::TriggerEntered(Collider& other) {
    if (other.Object().Get<RoarTag>()) {
        PlayRandom(roarClips, roarSource);
    }
}

// Each delay counts from the blast before it, and the closing wait is what their sum leaves of the
// duration. With a duration of 1.5 and delays of 0.5 and 0.25, `delays` ends at 0.75 and the
// closing wait is 0.75. Everything is computed afresh from the delays, so repeated calls don't add
// up.
void DragonAttackCollider::InitializeWaits() {
    float delays = 0;
    for (DragonAttackTargetInfo& target : attackTargetsInfo) {
        target.InitializeWait();
        delays += target.damageDelay;
    }
    waitAfterAttack = attackDuration - delays;
}

DragonAttackControler::DragonAttackControler()
    : playerKillInfo{.KillType = KillType::Simple,
                     .KillMessage = LocalizedStringsQF::lbYouWereKilledByDragon_WaitForNextWave} {}

void DragonAttackControler::TriggerEntered(Collider& other) {
    TryAttackCastle(other);
    TryStartAttackingPlayers(other);
}

void DragonAttackControler::TryAttackCastle(Collider& other) {
    const Ref<DragonCastleAttackCollider> castle = other.Object().Get<DragonCastleAttackCollider>();
    if (!castle || attackedCastleLocally || !canAttack) {
        return;
    }
    // The flag is set before the routine starts, so entering the zone again during or after the
    // fire does nothing until it is reset.
    attackedCastleLocally = true;
    if (Network::IsMaster()) {
        attackedCastleSynchronized = true;
    }
    StartRoutine(AttackCastleCoroutine(castle->attackedCastleController));
}

Routine DragonAttackControler::AttackCastleCoroutine(Ref<GateController> gate) {
    Log::Info("A dragon burns the gate");
    PlayAttackAudioAndVisuals();
    co_await Seconds(castleFireBeforeDamage);
    // The damage falls between the two waits, half a second into a one-second fire; stopping the
    // routine earlier spares the gate. A gate that lets in 10 enemies is left with 7. Without a
    // gate the fire still burns its full time.
    if (Network::IsMaster() && gate) {
        gate->SetEnemiesThatCanEnter(gate->EnemiesThatCanEnter() - castleDamage);
    }
    co_await Seconds(castleFireAfterDamage);
    StopAttackVisuals();
}

void DragonAttackControler::TryStartAttackingPlayers(Collider& other) {
    const Ref<DragonAttackCollider> attackCollider = other.Object().Get<DragonAttackCollider>();
    if (attackCollider && canAttack) {
        StartAttackingPlayers(*attackCollider);
    }
}

void DragonAttackControler::StartAttackingPlayers(DragonAttackCollider& attackCollider) {
    // A platform attack takes over from one at the gate that is still burning, gate damage and all.
    StopAllRoutines();
    // The registry's players are all considered, not just the local one, so the fire also shows
    // where only somebody else is standing in it.
    if (CheckIfAnyPlayerOnAttackCollider(attackCollider)) {
        StartRoutine(AttackPlatformsFromAttackColliderCoroutine(attackCollider));
    }
}

Routine DragonAttackControler::AttackPlatformsFromAttackColliderCoroutine(Ref<DragonAttackCollider> attackCollider) {
    PlayAttackAudioAndVisuals();
    const Ref<PlayersManager> registry = PlayersManager::Instance();
    // Just the local player is looked up, since clients run this routine for themselves. Without
    // one the fire still plays, harming nobody here.
    const Ref<PlayerController> local = ControllerOf(registry ? registry->LocalPlayer() : nullptr);
    // The blasts are copied: the zone may be gone before the fire is.
    const std::vector<DragonAttackTargetInfo> targets = attackCollider->attackTargetsInfo;
    const float closingWait = attackCollider->WaitAfterAttack();
    for (const DragonAttackTargetInfo& target : targets) {
        // The waits add up: 0.5 and then 0.25 put the blasts at 0.5 and 0.75 seconds. The platform
        // is checked only after each wait, so a player who teleports away in time is spared and
        // one who arrives late is caught.
        co_await Seconds(target.waitForDamage);
        if (local && CheckIfPlayerOnAnyAttackTargetPlatforms(*local, target)) {
            KillPlayer(*local);
        }
    }
    co_await Seconds(closingWait);
    StopAttackVisuals();
}

void DragonAttackControler::KillPlayer(PlayerController& player) {
    const Ref<PlayerDeathController> death = player.PlayerDeathController();
    // A later blast may find the same player already dead, and must not kill them twice.
    if (death && !player.IsPlayerDead()) {
        // A copy is filled in, so the shared `playerKillInfo` keeps no trace of a single attack.
        PlayerKillInfo kill = playerKillInfo;
        kill.AttackerPosition = Object().Position();
        kill.AttackingObject = Object();
        death->Die(kill);
    }
}

bool DragonAttackControler::CheckIfAnyPlayerOnAttackCollider(const DragonAttackCollider& attackCollider) {
    const Ref<PlayersManager> registry = PlayersManager::Instance();
    if (!registry) {
        return false;
    }
    for (const Ref<PlayerControllerCore>& core : registry->players) {
        const Ref<PlayerController> player = ControllerOf(core);
        if (player && CheckIfPlayerOnAnyAttackColliderTargets(*player, attackCollider)) {
            return true;
        }
    }
    return false;
}

bool DragonAttackControler::CheckIfPlayerOnAnyAttackColliderTargets(const PlayerController& player,
                                                                    const DragonAttackCollider& attackCollider) {
    for (const DragonAttackTargetInfo& target : attackCollider.attackTargetsInfo) {
        if (CheckIfPlayerOnAnyAttackTargetPlatforms(player, target)) {
            return true;
        }
    }
    return false;
}

bool DragonAttackControler::CheckIfPlayerOnAnyAttackTargetPlatforms(const PlayerController& player,
                                                                    const DragonAttackTargetInfo& target) {
    for (const Ref<TeleportCollider>& platform : target.teleportColliders) {
        if (platform && CheckIfPlayerOnPlatform(player, *platform)) {
            return true;
        }
    }
    return false;
}

bool DragonAttackControler::CheckIfPlayerOnPlatform(const PlayerController& player, TeleportCollider& platform) {
    // Platforms match by Id; a player on no platform matches none, and so isn't burnt.
    const Ref<TeleportCollider> standing = player.ActualTeleportPlatform();
    return standing && standing->Id() == platform.Id();
}

void DragonAttackControler::PlayAttackAudioAndVisuals() {
    audio->PlayDragonAttackSound();
    for (const Ref<ParticleSystem>& fire : fireParticles) {
        if (fire && !fire->IsPlaying()) {
            fire->Play();
        }
    }
}

void DragonAttackControler::StopAttackVisuals() {
    for (const Ref<ParticleSystem>& fire : fireParticles) {
        if (fire) {
            fire->Stop();
        }
    }
}

// Stopping the routines also cancels their closing StopAttackVisuals, so the fire has to be put
// out here. Gate damage still waiting in a routine is dropped too.
void DragonAttackControler::StopAttacking() {
    StopAllRoutines();
    StopAttackVisuals();
    audio->StopAttackSound();
}

void DragonAttackControler::ResetElement() {
    attackedCastleLocally = defaultAttackedCastle;
    attackedCastleSynchronized = defaultAttackedCastle;
    canAttack = defaultCanAttack;
}

void DragonAttackControler::Exchange(Stream& stream) {
    // The local flag stays out of the stream: each client sets it when its own copy of the dragon
    // meets the gate.
    stream.Value(attackedCastleSynchronized);
}

void DragonAnimatorController::StartDeathAnimation() {
    // On a client both GetKilled and the master's call can lead here; the trigger must still be
    // set only once.
    if (deadAnimPlayed) {
        return;
    }
    deadAnimPlayed = true;
    Log::Info("A dragon is dying");
    if (animator) {
        animator->SetTrigger(deathTrigger);
    }
}

void DragonKilledController::DeclareCalls(RemoteCalls<DragonKilledController>& calls) {
    calls.Add<&DragonKilledController::RpcAnimateDragonDeath>("RpcAnimateDragonDeath", From::Master);
}

void DragonKilledController::GetKilled(const KillInfo&) {
    // Runs before the master check, so a client shows the death at once instead of waiting for the
    // master's call.
    AnimateDeath();
    if (!Network::IsMaster()) {
        return;
    }
    Call<&DragonKilledController::RpcAnimateDragonDeath>(To::Others);
    // One that burnt the gate flies on to its route's end; any other turns for the death point.
    if (!dragonAttackControler->AttackedCastleSynchronized()) {
        dragonAttackControler->canAttack = false;
        dragonAttackControler->StopAttacking();
        // A map without a death point leaves the dragon on its present route.
        if (const Ref<RoutePoint> point = DeathPoint()) {
            enemyMovementController->SetRoute(*point);
        }
    }
}

void DragonKilledController::RpcAnimateDragonDeath() {
    AnimateDeath();
}

void DragonKilledController::AnimateDeath() {
    // Cleared before the routines are stopped, so a zone entered from now on can't light the fire
    // again.
    dragonAttackControler->canAttack = false;
    dragoAudio->PlayDragonDeathSound();
    dragonAttackControler->StopAttacking();
    dragonAnimatorController->StartDeathAnimation();
    enemyMovementController->SlowDownAndSpedUp(slowDownSpedUpTime);
}

Ref<RoutePoint> DragonKilledController::DeathPoint() {
    // A pooled dragon outlives the map on which it was made.
    if (!deathPoint) {
        deathPoint = FindDeathPoint();
    }
    return deathPoint;
}

Ref<RoutePoint> DragonKilledController::FindDeathPoint() {
    for (const Ref<RoutePoint>& point : RoutePoint::AllRoutePoints()) {
        if (point && point->pointType == RoutePointType::DeathPoint) {
            return point;
        }
    }
    return nullptr;
}

void DragonHitController::DeclareCalls(RemoteCalls<DragonHitController>& calls) {
    calls.Add<&DragonHitController::RPCGetHitDragon>("RPCGetHitDragon", From::Anyone);
}

void DragonHitController::GetHit(const HitInfoAbstract& hitInfo) {
    RunHereAndOnMaster<&DragonHitController::RPCGetHitDragon>(hitInfo.Damage, HitterNumber(hitInfo));
}

void DragonHitController::RPCGetHitDragon(Sender sender, float damage, int clientID) {
    // The call is open to anyone, so the figure is checked first; `&&` keeps a rejected one from
    // reaching TakeDeadlyDamage.
    if (IsValidDamage(damage) && TakeDeadlyDamage(damage)) {
        Kill(KillType::Simple, CheckedHitter(sender, clientID));
    }
}

void DragonSpawnPoint::Start() {
    // An index of -1 stands for a map without a death point.
    dragonDeathPointIndex = dragonDeathPoint ? dragonDeathPoint->Index() : -1;
}

} // namespace Halvesk
