/*
 * Receives the blows aimed at the troop: the master alone lowers the shared health, while the
 * block animation plays wherever GetHit runs.
 */
#include "coop/escort/dwarfs/DwarfsAttackTargetController.h"

#include "archery/hits/HealthStateController.h"
#include "coop/escort/dwarfs/DwarfAnimatorController.h"
#include "coop/escort/dwarfs/DwarfController.h"
#include "platform/network/Network.h"

#include <limits>

namespace Halvesk {

int DwarfsAttackTargetController::GetPhotonID() const {
    return targetView->Id();
}

void DwarfsAttackTargetController::GetHit(const AttackInfo& attackInfo) {
    if (Network::IsMaster()) {
        healthStateController->SetCurrentHealthPoints(healthStateController->CurrentHealthPoints() - attackInfo.Damage);
    }
    PlayDwarfBlockAnimation(attackInfo);
}

void DwarfsAttackTargetController::PlayDwarfBlockAnimation(const AttackInfo& attackInfo) {
    Ref<DwarfController> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<DwarfController>& dwarf : dwarfControllers) {
        // The model may stand beside the dwarf's root, so the distance is measured from it, or
        // from the root while no model is set.
        const Ref<SceneObject> model =
            dwarf->ModelTransform() ? dwarf->ModelTransform() : Ref<SceneObject>(dwarf->Object());
        const float distance = Length(Flat(model->Position() - attackInfo.AttackerPosition));
        // Of two equally near dwarfs the earlier in the list blocks; an empty list plays nothing.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = dwarf;
        }
    }
    if (nearest) {
        nearest->DwarfAnimatorController()->BlockHit();
    }
}

} // namespace Halvesk
