#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;
class CartAssailant;
class EnemyGetKilledController;
class ExplosiveBarrelController;
class FreezeController;
class FrozenEnemyBreakController;
class RouteController;
struct Collision;

// What sets a kamikaze's barrel off, or puts it out.

/// On the barrel's collider: an arrow of this client's own sets it off.
class BarrelOnArrowHitExploder : public Component {
public:
    Ref<ExplosiveBarrelController> barrelExplosionController;

    Ref<ExplosiveBarrelController> BarrelExplosionController() const { return barrelExplosionController; }

    void CollisionEntered(const Collision& collision) override;
};

/// Goes off where the carrier's body lands; the blast's damage is dealt by the client of the one who killed him.
class BarrelOnHitGroundExploder : public Component {
public:
    // Set by the template.
    Ref<ExplosiveBarrelController> barrelExplosionController;
    Ref<EnemyGetKilledController> enemyGetKilledController;

    /// A cue of the carrier's death clips.
    void OnHitGround() { ExplodeBarrel(); }
    void ExplodeBarrel();
};

/// In a wave match, a carrier who reaches the gate spends his barrel on it: it costs the gate 6 and hurts nobody.
class BarrelOnGateExploder : public Component {
public:
    static constexpr int GateDamage = 6;

    // Set by the template.
    Ref<RouteController> routeController;
    Ref<ExplosiveBarrelController> barrelExplosionController;

    void ExplodeBarrel();

private:
    void Enabled() override;
};

/// The fuse goes out when the assault on the cart is over.
class BarrelOnFinishedAssaultExtinguisher : public Component {
public:
    // Set by the template.
    Ref<CartAssailant> cartAssailant;
    Ref<ExplosiveBarrelController> explosiveBarrelController;

    void ExtinguishBarrel();

private:
    void Enabled() override;
};

/// On the barrel's collider: a frozen carrier's barrel is out, and an arrow of this client's own shatters him.
class ExplosiveBarrelFreezeController : public Component {
public:
    // Set by the template.
    Ref<FreezeController> freezeController;
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;
    Ref<ExplosiveBarrelController> explosiveBarrelController;

    void DisableBarrelExploding();
    void CollisionEntered(const Collision& collision) override;

private:
    void Enabled() override;
};

/// Fades a whoosh out over about a second and a half once it is started.
class FireballWooshVolumeDown : public Component {
public:
    Ref<AudioSource> wooshSound;

    bool IsWoosh() const { return isWoosh; }
    /// From the source's full volume.
    void StartFade();

private:
    void Awake() override;
    void Update() override;

    bool isWoosh = true;
    float timer = 0;
    float fullVolume = 1;
};

} // namespace Halvesk
