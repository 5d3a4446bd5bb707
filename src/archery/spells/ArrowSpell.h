#pragma once

#include "archery/hits/HitInfo.h"
#include "archery/spells/AbilityData.h"
#include "archery/spells/AbilityLevelController.h"
#include "archery/spells/IAbility.h"
#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"

namespace Halvesk {

class AudioSource;
class EnemyGetHitController;

/// What all spells share. Every client shows a spell; only its owner deals its damage and destroys it.
class ArrowSpell : public NetworkedComponent, public IAbility, public IResetable {
public:
    // Set by the template.
    const Halvesk::AbilityData* abilityData = nullptr;
    Ref<Halvesk::AbilityLevelController> abilityLelvelController;
    Ref<AudioSource> audioSource; ///< May be absent.
    Ref<SceneObject> spellModel;  ///< Hidden until the spell shows itself. May be absent.

    const Halvesk::AbilityData& AbilityData() const final { return *abilityData; }
    Halvesk::AbilityLevelController& AbilityLevelController() const final { return *abilityLelvelController; }
    void Initialize(SceneObject& arrow) final;
    void InvokeAbility(const Collision& collision) final;
    void SetQualityReference(Ref<ParticleSystem> particleSystem) final { spellParticleSystem = particleSystem; }
    void ResetElement() final;

    static void DeclareCalls(RemoteCalls<ArrowSpell>& calls);

protected:
    /// The spell has been put on `arrowObject`.
    virtual void Attach() {}
    /// The arrow has touched something.
    virtual void Strike(const Collision&) {}
    /// The spell goes back to the pool.
    virtual void Reset() {}

    /// Moves the spell there, and plays its particles, sound and model.
    void ShowAt(const Vector3& position);

    SimpleHitInfo AreaHit(float damage, KillType killType = KillType::Simple) const;
    /// With the spell's damage, along the arrow's flight.
    ArrowHitInfo DirectHit(KillType killType) const;
    /// Does nothing but on the owner's client, and only if the arrow struck an enemy.
    void HitStruckEnemy(const Collision& collision, HitInfoAbstract&& hit) const;

    /// The owner destroys the spell once its lifetime has passed.
    RoutineHandle DestroyAfterLifetime();
    /// For the owner: starts that time on every client.
    void AnnounceLifetime();
    void DestroyIfMine();

    /// The ground below a point; without any, the point itself, level.
    static ContactPoint GroundBelow(const Vector3& point, LayerMask ground, float lift = 0);

    Ref<SceneObject> arrowObject;
    Ref<ParticleSystem> spellParticleSystem;

private:
    void ShowTrail() const;
    void StartPhotonDestroySpellWithDelayRoutine() { DestroyAfterLifetime(); }
    Routine PhotonDestroySpellWithDelayRoutine(float delay);
};

/// Hands a spell the particles of the asset tier.
class SpellReferenceSetter : public Component, public ISettable {
public:
    Ref<IAbility> ablity;
    Ref<ParticleSystem> particleSystemPC;
    Ref<ParticleSystem> particleSystemMobile;

    void SetReferences() override;
};

} // namespace Halvesk
