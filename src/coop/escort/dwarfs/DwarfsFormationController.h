#pragma once

#include "coop/escort/dwarfs/DwarfFormationState.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class DwarfAnimatorController;
class DwarfFormationController;
class DwarfsColumnSpeedChanger;
class EnemyMovementController;

/// The troop's formation: it sends every dwarf into the shield line or back onto the road, and tells from the dwarfs
/// where the troop stands. The target travels from the master by the stream.
class DwarfsFormationController : public NetworkedComponent, public IResetable {
public:
    /// Carries the state that is being left.
    Event<DwarfFormationState> OnFormationStateChange;

    // Set by the template.
    int dwarfsInColumnCount = 4;
    float distanceInColumn = 2; ///< Between two dwarfs of a column.
    Ref<DwarfFormationController> middleDwarfInFormation;
    std::vector<Ref<DwarfFormationController>> sideDwarfsInFormation;
    Ref<Halvesk::DwarfsColumnSpeedChanger> dwarfsColumnSpeedChanger;
    float maxGoingToFormationDelay = 0.6f; ///< Seconds; each side dwarf waits up to that before it moves.

    int DwarfsInColumnCount() const { return dwarfsInColumnCount; }
    float DistanceInColumn() const { return distanceInColumn; }

    DwarfFormationState FormationState() const { return formationState; }
    void SetFormationState(DwarfFormationState value);
    DwarfFormationState TargetFormationState() const { return targetFormationState; }
    void SetTargetFormationState(DwarfFormationState value);
    /// Takes the troop's state from its dwarfs.
    void SetCorrectState();

    void ResetElement() override;

private:
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void MasterClientSwitched();

    DwarfFormationState formationState = DwarfFormationState::Running;
    DwarfFormationState targetFormationState = DwarfFormationState::Running;
};

/// One dwarf's formation: the transition it is in, and the state it has reached.
class DwarfFormationController : public Component, public IResetable {
public:
    Event<> OnGotToRunningFormation;
    Event<> OnGotToDefensiveFormation;

    // Set by the template.
    float rotationSpeed = 240; ///< Degrees per second.
    float movementSpeed = 3;   ///< Units per second.
    Ref<DwarfAnimatorController> dwarfAnimatorController;
    Ref<EnemyMovementController> dwarfMovementController;
    Ref<IDwarfFormationTransitionState> defensiveDwarfFormationState;
    Ref<IDwarfFormationTransitionState> runningDwarfFormationState;

    float RotationSpeed() const { return rotationSpeed; }
    float MovementSpeed() const { return movementSpeed; }
    Ref<IDwarfFormationTransitionState> DefensiveDwarfFormationState() const { return defensiveDwarfFormationState; }
    Ref<IDwarfFormationTransitionState> RunningDwarfFormationState() const { return runningDwarfFormationState; }

    DwarfFormationState FormationState() const { return formationState; }
    void SetFormationState(DwarfFormationState value);
    Ref<IDwarfFormationTransitionState> FormationTransitionState() const { return formationTransitionState; }
    void SetFormationTransitionState(Ref<IDwarfFormationTransitionState> value);

    void GoToFormation(Ref<IDwarfFormationTransitionState> transitionState, float delay);
    void GoToRunningFormation(float delay) { GoToFormation(runningDwarfFormationState, delay); }
    void GoToDefensiveFormation(float delay) { GoToFormation(defensiveDwarfFormationState, delay); }
    /// Starts the route again after that delay, unless the dwarf already moves.
    void Run(float delay);
    void TryEnableRun();

    void ResetElement() override;

private:
    void Update() override;

    Routine GoingToFormation(Ref<IDwarfFormationTransitionState> transitionState, float delay);
    Routine Running(float delay);

    DwarfFormationState formationState = DwarfFormationState::Running;
    Ref<IDwarfFormationTransitionState> formationTransitionState;
};

} // namespace Halvesk
