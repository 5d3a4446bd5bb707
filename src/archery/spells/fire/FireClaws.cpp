/*
 * What is struck decides between two courses. A flying enemy or a boat gets the burst at the point
 * of contact, with the effect wound forward and a single hit after a short wait. Otherwise the
 * claws stand on the ground and open an area for a time. The look and sound start without regard
 * to ownership, while the damage routines start only for the owner.
 */
#include "archery/spells/fire/FireClaws.h"

#include "archery/hits/EnemyGetHitController.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/EnumNames.h"

namespace Halvesk {
namespace {

constexpr float timeFromExplosionTillParticleEffectDone = 1;

} // namespace

void FireClaws::Strike(const Collision& collision) {
    const Ref<EnemyInfo> enemy = collision.object->GetInParents<EnemyInfo>();
    const bool explodeImmediately = enemy && (enemy->IsFlying() || enemy->EnemyType() == EnumName(EnemyType::Boat));
    const ContactPoint& contact = collision.FirstPoint();
    // A hit on a walking enemy may be high on its body, so the claws are put on the ground beneath
    // it. Without an enemy, the contact itself serves.
    const ContactPoint place = enemy && !explodeImmediately ? GroundBelow(contact.point, groundHitLayerMask) : contact;

    Object().SetRotation(LookRotation(place.normal));
    ShowAt(place.point);
    (explodeImmediately ? explosionAudioSource : defaultAudioSource)->Play();
    if (explodeImmediately) {
        SkipToBurst();
    }
    if (IsMine()) {
        StartRoutine(explodeImmediately ? Burst(enemy->Get<EnemyGetHitController>()) : Stand());
    }
}

void FireClaws::SkipToBurst() {
    for (const Ref<ParticleSystem>& particles : spellParticleSystem->Object().GetAllInChildren<ParticleSystem>()) {
        particles->Simulate(timeAfterFireClawsExploding);
    }
    Animator& claws = *spellModel->Get<Animator>();
    // Scrub is given a share of the clip, not seconds: 1.5 seconds into a clip of 6 gives 0.25.
    claws.Scrub(timeAfterFireClawsExploding / claws.CurrentState().length);
}

Routine FireClaws::Burst(Ref<EnemyGetHitController> enemy) {
    co_await Seconds(dealingDamageTimeInSeconds);
    SimpleHitInfo hit = AreaHit(damageFromEplxosionToFlyingUnits);
    // The enemy may have been switched off during the wait, so it is checked only now, just before
    // the hit.
    if (enemy && enemy->Object().IsActive()) {
        enemy->GetHit(hit);
    }
    explosionAudioSource->Stop();
}

Routine FireClaws::Stand() {
    co_await OpenArea(dealingDamageTimeInSeconds);
    // The sound is left to run on for this second after the area closes.
    co_await Seconds(timeFromExplosionTillParticleEffectDone);
    defaultAudioSource->Stop();
}

} // namespace Halvesk
