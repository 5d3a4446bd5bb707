/*
 * Turns a target formation into transitions of the single dwarfs and gathers their states back
 * into one for the troop. A new target, set directly or by the stream, sends each dwarf off
 * through GoToFormation; each dwarf drives its own transition, and the troop's controller polls
 * the results every update. When the troop is back in Running, the column's speed control resumes
 * and the master sets the dwarfs marching.
 */
#include "coop/escort/dwarfs/DwarfsFormationController.h"

#include "coop/escort/dwarfs/DwarfAnimatorController.h"
#include "coop/escort/dwarfs/DwarfsColumnSpeedChanger.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"

namespace Halvesk {

void DwarfsFormationController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, [this](Ref<NetworkPlayer>) { MasterClientSwitched(); });
}

void DwarfsFormationController::Update() {
    SetCorrectState();
}

void DwarfsFormationController::Exchange(Stream& stream) {
    stream.Value(targetFormationState, this, &DwarfsFormationController::SetTargetFormationState);
}

void DwarfsFormationController::SetTargetFormationState(DwarfFormationState value) {
    // A repeated target must not pass, or it would stop the dwarfs' routines and begin their
    // transitions again.
    if (value == targetFormationState) {
        return;
    }
    targetFormationState = value;
    const bool isDefensive = value == DwarfFormationState::Defensive;
    if (isDefensive) {
        // Column distances mean nothing once the dwarfs leave for the line, so this stays off
        // until the troop has reached Running again.
        dwarfsColumnSpeedChanger->SetEnabled(false);
    }
    const auto transitionOf = [isDefensive](const DwarfFormationController& dwarf) {
        return isDefensive ? dwarf.DefensiveDwarfFormationState() : dwarf.RunningDwarfFormationState();
    };
    middleDwarfInFormation->GoToFormation(transitionOf(*middleDwarfInFormation), 0);
    for (const Ref<DwarfFormationController>& side : sideDwarfsInFormation) {
        side->GoToFormation(transitionOf(*side), Random.Range(0.0f, maxGoingToFormationDelay));
    }
}

void DwarfsFormationController::SetCorrectState() {
    DwarfFormationState state = middleDwarfInFormation->FormationState();
    for (const Ref<DwarfFormationController>& side : sideDwarfsInFormation) {
        // One side dwarf in transition puts the whole troop in transition. The middle dwarf's
        // state counts only if there are no side dwarfs.
        state = side->FormationState();
        if (state == DwarfFormationState::DuringTransition) {
            break;
        }
    }
    SetFormationState(state);
}

void DwarfsFormationController::SetFormationState(DwarfFormationState value) {
    if (value == formationState) {
        return;
    }
    // Raised before the assignment, so during the event FormationState still returns the state
    // being left, the same value that the listeners receive.
    OnFormationStateChange(formationState);
    formationState = value;
    if (value != DwarfFormationState::Running) {
        return;
    }
    dwarfsColumnSpeedChanger->SetEnabled(true);
    if (Network::IsMaster()) {
        middleDwarfInFormation->Run(0);
        for (const Ref<DwarfFormationController>& side : sideDwarfsInFormation) {
            side->Run(Random.Range(0.0f, maxGoingToFormationDelay));
        }
    }
}

void DwarfsFormationController::MasterClientSwitched() {
    if (!Network::IsMaster() || formationState != DwarfFormationState::Running) {
        return;
    }
    // A client that was not master when the troop reached Running never called Run, so the new
    // master catches up here, without delays.
    middleDwarfInFormation->TryEnableRun();
    for (const Ref<DwarfFormationController>& side : sideDwarfsInFormation) {
        side->TryEnableRun();
    }
}

void DwarfsFormationController::ResetElement() {
    formationState = DwarfFormationState::Running;
    targetFormationState = DwarfFormationState::Running;
}

void DwarfFormationController::Update() {
    if (formationState == DwarfFormationState::DuringTransition && formationTransitionState) {
        formationTransitionState->HandleUpdate();
    }
}

void DwarfFormationController::SetFormationState(DwarfFormationState value) {
    if (value == formationState) {
        return;
    }
    formationState = value;
    if (value == DwarfFormationState::Defensive) {
        OnGotToDefensiveFormation();
    } else if (value == DwarfFormationState::Running) {
        OnGotToRunningFormation();
    }
}

void DwarfFormationController::SetFormationTransitionState(Ref<IDwarfFormationTransitionState> value) {
    if (value.Get() == formationTransitionState.Get()) {
        return;
    }
    formationTransitionState = value;
    if (value) {
        value->Initialize();
    }
}

void DwarfFormationController::GoToFormation(Ref<IDwarfFormationTransitionState> transitionState, float delay) {
    // Also cancels a pending Run, which could otherwise set the dwarf marching in the middle of
    // the transition.
    StopAllRoutines();
    StartRoutine(GoingToFormation(transitionState, delay));
}

Routine DwarfFormationController::GoingToFormation(Ref<IDwarfFormationTransitionState> transitionState, float delay) {
    // Until the delay is over the dwarf keeps its former state, and a newer call to GoToFormation
    // can still replace this one.
    co_await Seconds(delay);
    // Must come before Initialize: the middle dwarf's transitions set their end state in there,
    // and writing this afterwards would leave that dwarf in transition, with a HandleUpdate that
    // does nothing.
    formationState = DwarfFormationState::DuringTransition;
    if (transitionState.Get() == formationTransitionState.Get()) {
        // The same transition again, after a change of target that came to nothing: it starts over from here, or
        // the dwarf would wait for good on one that has already ended.
        if (transitionState) {
            transitionState->Initialize();
        }
    } else {
        SetFormationTransitionState(transitionState);
    }
}

void DwarfFormationController::Run(float delay) {
    StartRoutine(Running(delay));
}

Routine DwarfFormationController::Running(float delay) {
    co_await Seconds(delay);
    TryEnableRun();
}

void DwarfFormationController::TryEnableRun() {
    // A dwarf already on the move is left alone, so its running animation is not started a second
    // time.
    if (dwarfMovementController->CanMove()) {
        return;
    }
    dwarfMovementController->EnableMovement();
    dwarfAnimatorController->PlayRunningAnim();
}

void DwarfFormationController::ResetElement() {
    // Goes through the setter, so a dwarf reset from another state also raises
    // OnGotToRunningFormation.
    SetFormationState(DwarfFormationState::Running);
}

} // namespace Halvesk
