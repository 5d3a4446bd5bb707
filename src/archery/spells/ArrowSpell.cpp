/*
 * Carries a spell from its launch on an arrow, through the strike, back to the pool. Initialize
 * ties the spell to the arrow, InvokeAbility frees it and lets the subclass strike, and
 * ResetElement undoes whatever a cast may have left behind. Subclasses fill in Attach, Strike and
 * Reset, and build on the helpers for hits, display and lifetime. Hits on a struck enemy and the
 * final destruction are guarded by IsMine, so the other clients only show the spell.
 */
#include "archery/spells/ArrowSpell.h"

#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/looks/ArrowSpellTrailEnabler.h"
#include "foundation/game/Quality.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void ArrowSpell::Initialize(SceneObject& arrow) {
    // Set first, because ShowTrail reads it and Attach may count on it.
    arrowObject = arrow;
    // Many spells end only some time after they strike. One whose arrow never does goes when that arrow goes.
    arrow.Get<PhotonPrefabPoolElement>()->AddChild(Get<PhotonPrefabPoolElement>());
    ShowTrail();
    Attach();
}

void ArrowSpell::InvokeAbility(const Collision& collision) {
    // The spell leaves the arrow's pool element before it strikes, so that it can outlive the
    // arrow. This runs for each contact, so a Strike may be called more than once.
    Get<PhotonPrefabPoolElement>()->DeparentPoolElement();
    Strike(collision);
}

void ArrowSpell::ResetElement() {
    // An arrow that outlasts its spell must not invoke it in the pool, or in its next use.
    if (arrowObject) {
        ArrowEnemyHitController& arrow = *arrowObject->Get<ArrowEnemyHitController>();
        // An arrow that carries another spell by now keeps that one.
        if (arrow.Ability() == this) {
            arrow.SetAbility(nullptr);
        }
        arrowObject = nullptr;
    }
    // A lifetime still counting down would otherwise destroy the spell in its next use.
    StopAllRoutines();
    if (spellParticleSystem) {
        spellParticleSystem->Stop();
        spellParticleSystem->Clear();
    }
    if (spellModel) {
        spellModel->SetActive(false);
    }
    Reset();
}

void ArrowSpell::DeclareCalls(RemoteCalls<ArrowSpell>& calls) {
    calls.Add<&ArrowSpell::StartPhotonDestroySpellWithDelayRoutine>("StartPhotonDestroySpellWithDelayRoutine",
                                                                    From::Owner);
}

void ArrowSpell::ShowAt(const Vector3& position) {
    Object().SetPosition(position);
    if (spellParticleSystem) {
        spellParticleSystem->Play();
    }
    if (audioSource) {
        audioSource->Play();
    }
    if (spellModel) {
        spellModel->SetActive(true);
    }
}

SimpleHitInfo ArrowSpell::AreaHit(float damage, KillType killType) const {
    SimpleHitInfo hit;
    hit.Damage = damage;
    hit.KillType = killType;
    hit.Hitter = Owner();
    hit.AbilityType = abilityData->abilityType;
    return hit;
}

ArrowHitInfo ArrowSpell::DirectHit(KillType killType) const {
    ArrowHitInfo hit;
    // The two hit types meet only in their base, so the shared fields are copied through it and
    // the direction is added afterwards.
    static_cast<HitInfoAbstract&>(hit) = AreaHit(abilityData->damage, killType);
    // The arrow flies along its own right axis. arrowObject is null after ResetElement, so a
    // direct hit must be built before then.
    hit.HitDirection = arrowObject->Right();
    return hit;
}

void ArrowSpell::HitStruckEnemy(const Collision& collision, HitInfoAbstract&& hit) const {
    const Ref<EnemyGetHitController> enemy = collision.object->GetInParents<EnemyGetHitController>();
    if (enemy && IsMine()) {
        enemy->GetHit(hit);
    }
}

RoutineHandle ArrowSpell::DestroyAfterLifetime() {
    return StartRoutine(PhotonDestroySpellWithDelayRoutine(abilityData->timeToDestroySpellInSeconds));
}

void ArrowSpell::AnnounceLifetime() {
    Call<&ArrowSpell::StartPhotonDestroySpellWithDelayRoutine>(To::All);
}

void ArrowSpell::DestroyIfMine() {
    if (IsMine()) {
        Network::Destroy(Object());
    }
}

ContactPoint ArrowSpell::GroundBelow(const Vector3& point, LayerMask ground, float lift) {
    // The lift lets ground slightly above the point be found: for a point at height 5 with a lift
    // of 2, the ray starts at 7 and meets ground at 6.
    const auto hit = Physics::Raycast(point + Axis::Up * lift, Axis::Down, Infinity, ground, Triggers::Ignore);
    return hit ? ContactPoint{hit->point, hit->normal} : ContactPoint{point, Axis::Up};
}

void ArrowSpell::ShowTrail() const {
    ArrowSpellTrailEnabler& trails = *arrowObject->Get<ArrowSpellTrailEnabler>();
    switch (abilityData->abilityParticleType) {
    case AbilityParticleType::Fire: trails.EnableFireTrailLogic(); break;
    case AbilityParticleType::Ice: trails.EnableIceTrailLogic(); break;
    case AbilityParticleType::dark: trails.EnableOtherTrailLogic(); break;
    case AbilityParticleType::None: break;
    }
}

Routine ArrowSpell::PhotonDestroySpellWithDelayRoutine(float delay) {
    co_await Seconds(delay);
    // Ownership is checked after the wait, so whichever client owns the spell by then destroys it.
    DestroyIfMine();
}

void SpellReferenceSetter::SetReferences() {
    ablity->SetQualityReference(ForQuality(particleSystemPC, particleSystemMobile));
}

} // namespace Halvesk
