/*
 * Reacts to enemies entering the volumes at the gate, on the master alone, so that one crossing is
 * not counted again by each client.
 */
#include "coop/gate/GateTriggers.h"

#include "enemies/identity/EnemyGateDamager.h"
#include "enemies/identity/EnemyInfo.h"
#include "environment/sound/SpecialSoundEffects.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void GateTrigger::TriggerEntered(Collider& other) {
    if (const Ref<EnemyGateDamager> damager = other.Get<EnemyGateDamager>(); damager && Network::IsMaster()) {
        OnGateDamaged(damager->Damage());
    }
}

void BreakingInIndicationTrigger::TriggerEntered(Collider& other) {
    // The lookup climbs the hierarchy, so a collider below the object with EnemyInfo counts too.
    if (Network::IsMaster() && other.Object().GetInParents<EnemyInfo>()) {
        SpecialSoundsEffects->PlayOrcEscaped();
    }
}

} // namespace Halvesk
