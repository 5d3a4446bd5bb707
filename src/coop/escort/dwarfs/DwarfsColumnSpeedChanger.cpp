/*
 * Holds the marching dwarfs at their distances by changing their speed. InitDwarfes stores where
 * each reference lies in the dwarf's axes, and every update compares the present z with that,
 * starts a speed change when the gap is too large, and resets it once the place is passed.
 */
#include "coop/escort/dwarfs/DwarfsColumnSpeedChanger.h"

#include "coop/escort/dwarfs/DwarfController.h"
#include "enemies/movement/EnemyMovementController.h"

namespace Halvesk {

void DwarfsColumnSpeedChanger::InitDwarfes() {
    dwarfs.clear();
    for (const Ref<DwarfController>& controller : _dwarfs) {
        dwarf record{.Transform = controller->Object(),
                     .EnemyMovementController = controller->dwarfMovementController,
                     .formationColumnTag = controller->formationColumnTag,
                     .DwarfController = controller};
        // The pose at this moment becomes the norm, so the dwarfs must already stand in formation.
        record.DefaultVectorToTarget = VectorToTarget(record, controller->FormationOffset);
        dwarfs.push_back(record);
    }
}

Vector3 DwarfsColumnSpeedChanger::VectorToTarget(const dwarf& record, const Vector3& offset) const {
    const Ref<SceneObject> target = record.formationColumnTag->ConstDistanceTo();
    if (!target) {
        return {};
    }
    return record.Transform->InverseTransformDirection(target->Position() + offset - record.Transform->Position());
}

bool DwarfsColumnSpeedChanger::ShouldResetSpeed(const dwarf& record) const {
    const float multiplier = record.EnemyMovementController->LocalSpeedMultiplier;
    const float difference = localVectorFromDwarfToTarget.z - record.DefaultVectorToTarget.z;
    // With a default z of 2, a dwarf that lags at 2.6 speeds up until z falls below 2. The field
    // must hold this same record's vector, which AdjustDwarfesSpeed sets just before.
    return (multiplier > 1 && difference < 0) || (multiplier < 1 && difference > 0);
}

void DwarfsColumnSpeedChanger::AdjustDwarfesSpeed() {
    for (const dwarf& record : dwarfs) {
        if (!record.formationColumnTag->ConstDistanceTo()) {
            continue;
        }
        localVectorFromDwarfToTarget = VectorToTarget(record, {});
        const float difference = localVectorFromDwarfToTarget.z - record.DefaultVectorToTarget.z;
        const bool isOutOfPlace = std::abs(std::abs(localVectorFromDwarfToTarget.z) -
                                           std::abs(record.DefaultVectorToTarget.z)) > maxDistanceFormCeneterOffset;
        // A change starts only from a multiplier of exactly 1, so one under way is not started
        // again.
        if (record.EnemyMovementController->LocalSpeedMultiplier == 1 && isOutOfPlace) {
            directionSign = difference >= 0 ? 1.0f : -1.0f;
            record.DwarfController->ChangeDwarfSpeedOverTime(directionSign * speedFactorOvertime);
        } else if (ShouldResetSpeed(record)) {
            record.DwarfController->ResetSpeed();
        }
    }
}

// No more updates come to end a speed change under way, so it is ended here.
void DwarfsColumnSpeedChanger::Disabled() {
    for (const dwarf& record : dwarfs) {
        record.DwarfController->ResetSpeed();
    }
}

} // namespace Halvesk
