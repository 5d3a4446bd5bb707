#pragma once

#include "archery/hits/HitInfo.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// The blast in front of a cannon's muzzle. It is a trigger that lives for a moment after each shot, and the client of
/// the player who lit the fuse hits every enemy that it touches.
class CannonShotController : public Component {
public:
    static constexpr float BaseDamage = 25;

    // Set by the scene.
    float damageMultiplyer = 10;
    /// In seconds.
    float lifetimeOfExplosion = 0.25f;

    /// Opens the blast for the player of that actor number. One who has left the room hits nobody.
    void Explode(int clientThatShotID);
    const SimpleHitInfo& HitRecord() const { return simpleHitInfo; }

private:
    void Update() override;
    void TriggerEntered(Collider& other) override;

    float currentTimeOfExplosion = 0;
    SimpleHitInfo simpleHitInfo;
};

} // namespace Halvesk
