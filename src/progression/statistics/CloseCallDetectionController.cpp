/*
 * Checks the place of each killed enemy against a zone and raises CloseCallEvent for kills inside
 * it. Kills without a killer are passed over, as are those seen on a client other than the master.
 */
#include "progression/statistics/CloseCallDetectionController.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"

namespace Halvesk {

void CloseCallDetectionController::Enabled() {
    WhileEnabled(EnemyGetKilledController::OnEnemyGotKilledStatic, &CloseCallDetectionController::CheckKill);
}

void CloseCallDetectionController::CheckKill(Ref<NetworkPlayer> killer, Ref<EnemyInfo> enemy) {
    if (!killer || !Network::IsMaster()) {
        return;
    }
    const Bounds zone = closeCallTrigger->WorldBounds();
    const Vector3 position = enemy->Object().Position();
    // Clamping leaves a point unchanged only if it lies within the box on every axis, borders
    // included. With x from 0 to 10, an enemy at 12 is clamped to 10 and does not count.
    if (glm::clamp(position, zone.min, zone.max) == position) {
        CloseCallEvent(killer->ActorNumber());
    }
}

} // namespace Halvesk
