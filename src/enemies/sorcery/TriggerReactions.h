#pragma once

#include "archery/hits/KillInfo.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class MasterClientTriggerDetector;

// What a projectile does on every client once the master has said where it burst.

/// Kills this client's player if he stands within the blast, unless his equipment lets him dodge it.
class SphereCastPlayerKiller : public Component {
public:
    static constexpr float DodgedTextDuration = 2;
    static constexpr float DodgedTextDistance = 1;

    // Set by the template.
    Ref<MasterClientTriggerDetector> triggerDetector;
    float explosionRadius = 6; ///< Three metres.
    LayerMask playerLayers;

    const PlayerKillInfo& KillInfo() const { return playerKillInfo; }

private:
    void Awake() override;
    void Enabled() override;

    void KillLocalPlayerAround();

    PlayerKillInfo playerKillInfo;
};

/// Removes the projectile where it burst; the master or its owner does it for everyone.
class TriggerDestroyer : public Component {
public:
    Ref<MasterClientTriggerDetector> detector;

private:
    void Enabled() override;
};

/// The bang and the flash of the burst, from the local pool.
class TriggerFXController : public Component {
public:
    // Set by the template.
    Ref<MasterClientTriggerDetector> triggerDetector;
    Template explosionSound;
    Template explosionParticle;

private:
    void Enabled() override;

    void ShowBurst();
};

} // namespace Halvesk
