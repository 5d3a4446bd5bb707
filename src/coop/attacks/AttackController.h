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

/// What attacks something at close quarters, as the cart's attack slots know it.
class AttackControllerCore : public NetworkedComponent {
public:
    /// After every blow that reached its target.
    static inline Event<> OnDwarfGetHit;

    virtual float Damage() const = 0;
    virtual void SetDamage(float value) = 0;
    virtual Ref<IAttackTarget> Target() const = 0;
    virtual void Hit(float damageMultiplier) = 0;
    virtual bool HasTarget() const = 0;
    virtual void SetTarget(Ref<IAttackTarget> newTarget) = 0;
};

/// An enemy's attack at close quarters: it keeps the target, and deals the blows that the attack clips call for.
class AttackController : public AttackControllerCore, public IResetable {
public:
    static constexpr int NoTarget = -1;

    // Set by the template.
    float damage = 0;
    Ref<GroundEnemyAnimatorController> animatorController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<IAttackPlayer> attackPlayerObject;

    /// The field itself, which the cart assailant sets without playing the attack.
    bool isDuringAttack = false;

    bool IsDuringAttack() const { return isDuringAttack; }
    /// Starting an attack plays it.
    void SetIsDuringAttack(bool value);
    int TargetID() const { return targetID; }
    /// Resolves the view's target here, or tries again at the next value if this client does not have it yet.
    void SetTargetID(int viewId);

    float Damage() const override { return damage; }
    void SetDamage(float value) override { damage = value; }
    Ref<IAttackTarget> Target() const override { return target; }
    bool HasTarget() const override { return targetID != NoTarget; }
    void SetTarget(Ref<IAttackTarget> newTarget) override;

    Ref<IAttackPlayer> AttackPlayer() const { return attackPlayerObject; }
    void PlayAttack() { attackPlayerObject->PlayAttack(); }
    /// A blow with that share of the damage. Skipped without a target that this client has found.
    void Hit(float damageMultiplier) override;
    /// Stands still and celebrates.
    void FinishAttack();
    void ResetElement() override;

private:
    void Awake() override;
    void Exchange(Stream& stream) override;

    int targetID = NoTarget;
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
