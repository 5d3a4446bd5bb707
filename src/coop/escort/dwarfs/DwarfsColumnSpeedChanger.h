#pragma once

#include "coop/escort/dwarfs/FormationColumnTag.h"

#include <vector>

namespace Halvesk {

class CartWithDwarfsBehaviourController;
class DwarfController;
class EnemyMovementController;

/// Keeps each marching dwarf at its place in its column by speeding it up or slowing it down.
class DwarfsColumnSpeedChanger : public Component {
public:
    /// One dwarf's record.
    struct dwarf {
        Ref<SceneObject> Transform;
        Ref<Halvesk::EnemyMovementController> EnemyMovementController;
        Ref<FormationColumnTag> formationColumnTag;
        Ref<Halvesk::DwarfController> DwarfController;
        /// Where the dwarf's reference lies, in the dwarf's own axes, when the dwarf is exactly in place.
        Vector3 DefaultVectorToTarget{};
    };

    // Set by the template.
    Ref<CartWithDwarfsBehaviourController> cartWithDwarfsBehaviourController;
    float speedFactorOvertime = 0.3f;          ///< Change of the speed multiplier per second.
    float maxDistanceFormCeneterOffset = 0.5f; ///< Tolerated deviation before the speed changes.
    std::vector<Ref<DwarfController>> _dwarfs;

    void InitDwarfes();
    void AdjustDwarfesSpeed();
    /// Whether the dwarf has passed its place while changing speed.
    bool ShouldResetSpeed(const dwarf& record) const;

    const std::vector<dwarf>& Dwarfs() const { return dwarfs; }

private:
    void Update() override { AdjustDwarfesSpeed(); }
    void Disabled() override;

    Vector3 VectorToTarget(const dwarf& record, const Vector3& offset) const;

    std::vector<dwarf> dwarfs;
    Vector3 localVectorFromDwarfToTarget{};
    float directionSign = 1;
};

} // namespace Halvesk
