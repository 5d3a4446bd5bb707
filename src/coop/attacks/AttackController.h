#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class EnemyMovementController;
class GroundEnemyAnimatorController;
class IAttackTarget;

/// The way in which a kind of enemy carries out an attack.
class IAttackPlayer {
public:
    virtual ~IAttackPlayer() = default;

    virtual void PlayAttack() = 0;
};

/// An enemy's attack at close quarters: it keeps the target, and deals the blows that the attack clips call for.
class AttackController : public NetworkedComponent, public IResetable {
public:
    /// After every blow.
    static inline Event<> OnDwarfGetHit;

    // Set by the template.
    float damage = 0;
    Ref<GroundEnemyAnimatorController> animatorController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<IAttackPlayer> attackPlayer;

    bool IsDuringAttack() const { return isDuringAttack; }
    /// Starting an attack plays it.
    void SetIsDuringAttack(bool value);
    bool HasTarget() const { return targetID != noTarget; }
    void SetTarget(Ref<IAttackTarget> newTarget);

    void PlayAttack() { attackPlayer->PlayAttack(); }
    void Hit(float damageMultiplier);
    /// Stands still and celebrates.
    void FinishAttack();
    void ResetElement() override;

private:
    static constexpr int noTarget = -1;

    void Awake() override;
    void Exchange(Stream& stream) override;

    void SetTargetID(int viewId);

    bool isDuringAttack = false;
    int targetID = noTarget;
    Ref<IAttackTarget> target;
};

/// Strikes one of the attack clips, and roars at every other one.
class OrcAnimationAttackPlayer : public Component, public IAttackPlayer {
public:
    static constexpr float roarChance = 0.5f;

    // Set by the template.
    Ref<GroundEnemyAnimatorController> animatorController;
    Template orcRoarSoundPrefab;

    void PlayAttack() override;
};

/// Beside an animator: hears the moments at which an attack clip strikes.
class AnimEventAttackWraper : public Component {
public:
    // Set by the template.
    Ref<AttackController> attackController;

    void DealDamage() { attackController->Hit(1); }
    void DealHalfDamage() { attackController->Hit(0.5f); }
};

} // namespace Halvesk
