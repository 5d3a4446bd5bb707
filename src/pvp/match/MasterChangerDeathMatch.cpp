/*
 * Raises OnMenuMasterChanged in a deathmatch room when the master role moves or the application
 * resumes. A client that has just become master raises it only in the Menu state, while the others
 * raise it on the switch whatever the state.
 */
#include "pvp/match/MasterChangerDeathMatch.h"

#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "pvp/match/DeathMatchController.h"

namespace Halvesk {
namespace {

bool IsInDeathMatchRoom() {
    return RoomPropertiesController::GetGameType() == GameType::Deathmatch;
}

} // namespace

void MasterChangerDeathMatch::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &MasterChangerDeathMatch::MasterSwitched);
    WhileEnabled(Application::OnPauseChanged, &MasterChangerDeathMatch::ApplicationPaused);
}

void MasterChangerDeathMatch::MasterSwitched() {
    if (!IsInDeathMatchRoom()) {
        return;
    }
    if (Network::IsMaster()) {
        CheckAsNewMaster();
    } else {
        OnMenuMasterChanged();
    }
}

void MasterChangerDeathMatch::ApplicationPaused(bool isPaused) {
    if (!isPaused && IsInDeathMatchRoom()) {
        StartRoutine(CheckOnceNoLongerMaster());
    }
}

// Started on a return from pause. The wait has no time limit, so on a client that keeps the role
// the check never runs.
Routine MasterChangerDeathMatch::CheckOnceNoLongerMaster() {
    co_await Until([] { return !Network::IsMaster(); });
    CheckAsNewMaster();
}

void MasterChangerDeathMatch::CheckAsNewMaster() {
    // A match being played or already over needs no new setup, so only Menu raises the event.
    switch (DeathMatchController::CurrentState()) {
    case GameStateDM::Playing:
    case GameStateDM::Over: break;
    case GameStateDM::Menu: OnMenuMasterChanged(); break;
    default: Log::Error("This state shouldn't occur");
    }
}

} // namespace Halvesk
