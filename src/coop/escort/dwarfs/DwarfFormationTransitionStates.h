#pragma once

#include "coop/escort/dwarfs/DwarfFormationState.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class DwarfAnimatorController;
class DwarfController;
class DwarfFormationController;
class RouteController;

/// The middle dwarf stops and raises its shield where it stands.
class MiddleDwarfDefensiveFormationTransitionState : public Component, public IDwarfFormationTransitionState {
public:
    // Set by the template.
    Ref<DwarfController> dwarfController;
    Ref<DwarfAnimatorController> dwarfAnimatorController;
    Ref<DwarfFormationController> dwarfInFormationController;

    void Initialize() override;
    void HandleUpdate() override {}
};

/// The middle dwarf lowers its shield, ready to march.
class MiddleDwarfRunningFormationTransitionState : public Component, public IDwarfFormationTransitionState {
public:
    // Set by the template.
    Ref<DwarfAnimatorController> dwarfAnimatorController;
    Ref<DwarfFormationController> dwarfInFormationController;

    void Initialize() override;
    void HandleUpdate() override {}
};

/// A side dwarf turns on the spot to face out, then backs into its place in the shield line.
class SideDwarfDefensiveFormationTransitionState : public Component, public IDwarfFormationTransitionState {
public:
    // Set by the template.
    Ref<DwarfController> dwarfController;
    Ref<DwarfAnimatorController> dwarfAnimatorController;
    Ref<SceneObject> defensiveSpot;
    Ref<DwarfFormationController> dwarfInFormationController;

    void Initialize() override;
    void HandleUpdate() override;
    /// Where the dwarf's root must be so that its model, not its root, stands on the spot.
    Vector3 GetTargetPosition() const;
    /// A late joiner starts the transition from the pose it was given.
    void UpdateStartingOrientation();

    float formationChangeMovingProgress = 0;
    float formationChangeRotatingProgress = 0;
    Vector3 startingPosition{};
    Quaternion startingRotation{};
    Quaternion targetRotation{};
    float distanceToMove = 0;
    float angleToRotate = 0; ///< Degrees.
    bool isRotatingRight = false;
    float scaleMultiplier = 1;

private:
    void Awake() override;
    void Enabled() override;
};

/// A side dwarf walks back onto the road, then turns along it.
class SideDwarfRunningFormationTransitionState : public Component, public IDwarfFormationTransitionState {
public:
    // Set by the template.
    Ref<DwarfAnimatorController> dwarfAnimatorController;
    Ref<DwarfFormationController> dwarfInFormationController;
    Ref<Halvesk::RouteController> routeController;

    void Initialize() override;
    void HandleUpdate() override;

    float formationChangeMovingProgress = 0;
    float formationChangeRotatingProgress = 0;
    Vector3 startingPosition{};
    Vector3 targetPosition{};
    Quaternion startingRotation{};
    Quaternion targetRotation{};
    float distanceToMove = 0;
    float angleToRotate = 0;
    bool isRotatingRight = false;
};

} // namespace Halvesk
