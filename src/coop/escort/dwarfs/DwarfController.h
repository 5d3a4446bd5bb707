#pragma once

#include "coop/escort/dwarfs/FormationColumnTag.h"
#include "foundation/quality/ISettable.h"

#include <vector>

namespace Halvesk {

class Animator;
class DwarfAnimatorController;
class DwarfsFormationController;
class EnemyMovementController;
class IMovementProcessor;
class RandomDwarfWeaponController;
class RouteController;
class RoutePoint;
class DwarfReferencesSetter;

/// One dwarf of the troop: where its route starts, how far out of line it walks, and how fast it goes.
class DwarfController : public Component {
public:
    static constexpr float modelOffsetMin = -0.5f;
    static constexpr float modelOffsetMax = 0.5f;

    /// Added to the place of what the dwarf keeps its distance to.
    Vector3 FormationOffset{};

    // Set by the template.
    Ref<EnemyMovementController> dwarfMovementController;
    Ref<Halvesk::DwarfAnimatorController> dwarfAnimatorController;
    Ref<RandomDwarfWeaponController> randomDwarfWeaponController;
    Ref<Halvesk::RouteController> routeController;
    Ref<FormationColumnTag> formationColumnTag;
    Ref<SceneObject> dwarfTransformInDefenseFormation;
    Ref<DwarfReferencesSetter> referenceSetter;
    Ref<IMovementProcessor> movementProcessor;
    Ref<DwarfsFormationController> dwarfsFormationController;
    bool isSettingOffset = true;
    float randomMin = -1;
    float randomMax = 1;

    bool CanChangeSpeed = false;
    float SpeedFactorOvertime = 0; ///< Change of the speed multiplier per second.
    Vector3 ModelOffset{};

    Ref<IMovementProcessor> MovementProcessor() const { return movementProcessor; }
    /// The column of its tag, by the name that the troop's parts know it by.
    // NOLINTNEXTLINE(bugprone-reserved-identifier)
    ColumnTag _ColumnTag() const { return formationColumnTag->ColumnTag(); }
    Ref<Halvesk::RouteController> RouteController() const { return routeController; }
    Ref<Halvesk::DwarfAnimatorController> DwarfAnimatorController() const { return dwarfAnimatorController; }
    Ref<SceneObject> ModelTransform() const { return modelTransform; }

    void Initialize(RoutePoint& routePoint);
    void SetDwarfSpeed(float speed);
    void ChangeDwarfSpeedOverTime(float speedFactorOvertime);
    void ResetSpeed();
    void EnableMovement();
    void DisableMovement();
    void RunRuningAnim();
    void RunShieldAnim();
    void SetReferences(Ref<SceneObject> newModelTransform);

private:
    void Awake() override;
    void Update() override;

    Ref<SceneObject> modelTransform;
};

/// The parts of one tier's dwarf model.
struct DwarfReferences {
    std::vector<Ref<SceneObject>> dwarfWeapons;
    Ref<Animator> animator;
    Ref<SceneObject> modelTransform;
};

/// Hands the dwarf's parts the model of the tier that runs.
class DwarfReferencesSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<RandomDwarfWeaponController> randomDwarfWeaponController;
    Ref<Halvesk::DwarfAnimatorController> dwarfAnimatorController;
    Ref<DwarfController> dwarfController;
    DwarfReferences dwarfReferencesMobile;
    DwarfReferences dwarfReferencesPC;

    void SetReferences() override;
    void SetReferences(const DwarfReferences& dwarfReferences);
};

/// Shows one of the weapons on the model, each client its own choice.
class RandomDwarfWeaponController : public Component {
public:
    std::vector<Ref<SceneObject>> dwarfWeapons;

    void RandomizeWeapon();
    void SetReferences(std::vector<Ref<SceneObject>> weapons) { dwarfWeapons = std::move(weapons); }
};

} // namespace Halvesk
