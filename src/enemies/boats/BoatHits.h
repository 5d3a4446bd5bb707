#pragma once

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/spells/AbilityType.h"
#include "enemies/identity/EnemyRenderers.h"
#include "foundation/quality/ISettable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class BodyDissapearController;
class BoatController;
class BoatEnemySpawner;
class BoatInitializer;
class EnemyMovementController;
class HealthBarGenericController;
class HealthStateController;
class OnJoinPositionSynchronizer;
class ParticleSystem;
class ParticlesFader;

/// Every hit wounds a boat, by no more than one crew member's worth; the master alone lowers its health.
class BoatHitController : public NetworkedComponent, public IEnemyGetHit {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    Ref<EnemyGetKilledController> enemyGetKilledController;
    Ref<BoatInitializer> boatInitializer;
    float fireDamageMulitlier = 1;
    float iceDamageMulitlier = 1;
    float normalDamageMulitlier = 1;

    bool IsHandling(const HitInfoAbstract& hitInfo) const override;
    void GetHit(const HitInfoAbstract& hitInfo) override;
    /// The damage that a hit sends to the master.
    float DamageOf(const HitInfoAbstract& hitInfo) const;

    static bool IsFireHit(AbilityType type);
    static bool IsIceHit(AbilityType type);
    static bool IsNormalHit(AbilityType type) { return type == AbilityType::None; }

    static void DeclareCalls(RemoteCalls<BoatHitController>& calls);

private:
    void RPCGetHit(Sender sender, float damage, int hitterActorNumber);
};

/// A killed boat drifts to a stop and catches fire.
class BoatKilledController : public Component, public IEnemyGetKilled {
public:
    // Set by the template.
    float boatStoppingTime = 10;
    Ref<BoatController> boatController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<BoatEnemySpawner> boatEnemySpawner;

    bool IsHandling(const KillInfo&) const override { return true; }
    void GetKilled(const KillInfo& killInfo) override;
};

/// On the hull, above the waterline: once a dead boat has sunk into the water, it fades out with its fire.
class BoatHullTriggerController : public Component {
public:
    // Set by the template.
    Ref<BodyDissapearController> bodyDissapearController;
    Ref<HealthStateController> healthStateController;
    Ref<ParticlesFader> particlesFader;

    void TriggerEntered(Collider& other) override;
};

/// Starts the wake once this client knows where the boat is.
class BoatRippleEffectEnabler : public Component {
public:
    // Set by the template.
    Ref<OnJoinPositionSynchronizer> onJoinPositionSynchronizer;
    Ref<ParticleSystem> rippleEffect;

    void EnableRippleEffect();

private:
    void Enabled() override;
};

/// Shows the boat's health above its mast after each wound, on every client. The bar leans against the boat's rocking.
class BoatHealthBarShower : public Component {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    Ref<HealthBarGenericController> healthBar;

private:
    void Enabled() override;
    void Show(float currentHealth);
};

/// What a boat draws on one asset tier.
struct BoatReferences {
    Ref<Halvesk::EnemyRenderers> EnemyRenderers;
    bool ShadowCastingMode = true;
};

/// Hands the boat's fading the renderers of the running asset tier.
class BoatReferencesSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<BodyDissapearController> bodyDissapearController;
    BoatReferences boatReferencesMobile;
    BoatReferences boatReferencesPC;

    void SetReferences() override;
    void SetReferences(const BoatReferences& boatReferences);
};

} // namespace Halvesk
