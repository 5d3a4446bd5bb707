#pragma once

#include "archery/hits/HitInfo.h"
#include "coop/attacks/IAttackTarget.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Template.h"

#include <array>
#include <vector>

namespace Halvesk {

class AudioSource;
class Collider;
class EnemyGetHitController;
class ParticleSystem;

/// A kamikaze's lit powder barrel. Whoever decides that it goes off shows the blast on every screen, and a tenth of a
/// second later deals its damage himself: to the living enemies, to the other barrels, which go off in turn, and to
/// the attack targets around it. Frozen, it cannot go off.
class ExplosiveBarrelController : public NetworkedComponent, public IResetable {
public:
    static constexpr int collidersBufferLength = 200;
    static constexpr float secondsAfterExplosionToHit = 0.1f;

    // Set by the template.
    Template explosionEffectPrefab;
    float hitRadius = 10;
    float damage = 200; ///< To each enemy.
    float attackTargetDamage = 60;
    Ref<SceneObject> barrelModel;
    Ref<ParticleSystem> sparksParticleSystem;
    Ref<AudioSource> fuseBuringAudioSource;
    LayerMask layerMask;

    bool IsActive() const { return isActive; }
    /// Shows or hides the barrel.
    void SetIsActive(bool value);
    bool CanExplode() const { return canExplode; }
    /// Putting it out also stops the fuse; allowing it again does not light it.
    void SetCanExplode(bool value);
    /// Colliders that the last blast found.
    int CollidersHitCount() const { return collidersHitCount; }

    /// On the client that decides it, with the player to whom the blast's kills count, or none.
    void Explode(Ref<NetworkPlayer> initiator);
    void HitEnemiesAfterExplosion(Ref<NetworkPlayer> hitter);
    void Extinguish();
    /// Here alone when called directly; every client hears it when the deciding client sends it.
    void RPCShowExplodeVisualEffect();
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<ExplosiveBarrelController>& calls);

private:
    void Awake() override;
    void Enabled() override;
    void Exchange(Stream& stream) override;

    Routine HitEnemiesAfterExplosionCoroutine(Ref<NetworkPlayer> hitter);
    void HitEnemy(const Collider& collider);
    void HitBarrel(const Collider& collider, const Ref<NetworkPlayer>& hitter);
    void HitAttackTarget(const Collider& collider);

    int collidersHitCount = 0;
    SimpleHitInfo simpleHitInfo;
    bool isActive = true;
    std::array<Ref<Collider>, collidersBufferLength> collidersBuffer;
    std::vector<Ref<EnemyGetHitController>> hitEnemies;
    std::vector<Ref<IAttackTarget>> attackTargets;
    AttackInfo attackInfo;
    bool canExplode = true;
    /// Spent here, by this client's arrow or blast, before the carrier's owner has heard of it: until the owner's
    /// stream says so too, its word that the barrel is whole is stale, and would let it go off a second time.
    bool isAwaitingOwner = false;
};

} // namespace Halvesk
