/*
 * Runs the exchange between a newcomer and the master. SendSyncRequestToMaster notes whom it asks,
 * RPCSynchronizeRequest has the registered objects send their state, and
 * RPCSetGameStateToSynchronized completes the round on the client that asked. The same round is
 * run again after the application resumes from a pause.
 */
#include "foundation/match/OnJoinSynchronizerController.h"

#include "foundation/match/MatchSceneController.h"
#include "foundation/scenes/EnviroLoader.h"
#include "platform/system/Application.h"

#include <algorithm>
#include <utility>

namespace Halvesk {

bool OnJoinSynchronizerController::IsGameSynchronized() const {
    return isGameSynchronized || Network::IsMaster();
}

void OnJoinSynchronizerController::SetIsGameSynchronized(bool value) {
    // The event is raised only on a change from false to true. A second confirmation, such as the
    // one after a pause, raises nothing.
    if (!std::exchange(isGameSynchronized, value) && value) {
        OnGameSynchronized();
    }
}

void OnJoinSynchronizerController::AddObjectToSynchronize(ISynchronizable* object) {
    objectsToSynchronize.emplace_back(object);
}

void OnJoinSynchronizerController::RemoveObjectToSynchronize(const ISynchronizable* object) {
    // Compares by the raw pointer each reference holds; an object that is not registered is
    // ignored.
    const auto found = std::ranges::find(objectsToSynchronize, object, &Ref<ISynchronizable>::Get);
    if (found != objectsToSynchronize.end()) {
        objectsToSynchronize.erase(found);
    }
}

void OnJoinSynchronizerController::SendSyncRequestToMaster() {
    if (Network::InRoom() && !Network::IsMaster()) {
        // Remembered so that the answer still counts if the role moves meanwhile: having asked
        // actor 3, the client accepts 3's calls even after actor 5 has become master.
        askedActor = Network::Master()->ActorNumber();
        Call<&OnJoinSynchronizerController::RPCSynchronizeRequest>(Network::Master(), Network::LocalPlayer());
    }
}

bool OnJoinSynchronizerController::IsSynchronizedBy(const Sender& sender) const {
    return sender.isMaster || sender.actorNumber == askedActor;
}

void OnJoinSynchronizerController::DeclareCalls(RemoteCalls<OnJoinSynchronizerController>& calls) {
    using Self = OnJoinSynchronizerController;
    calls.Add<&Self::RPCSynchronizeRequest>("RPCSynchronizeRequest", From::Anyone);
    calls.Add<&Self::RPCSetGameStateToSynchronized>("RPCSetGameStateToSynchronized", From::Anyone);
    calls.Add<&Self::RPCCloseGame>("RPCCloseGame", From::Master);
}

void OnJoinSynchronizerController::Enabled() {
    WhileEnabled(EnviroLoader::OnEnviroLoad, &OnJoinSynchronizerController::SendSyncRequestToMaster);
    WhileEnabled(Application::OnPauseChanged, &OnJoinSynchronizerController::ResynchronizeAfterPause);
    WhileEnabled(Network::OnMasterSwitched, &OnJoinSynchronizerController::FinishGameIfNotSynchronized);
}

void OnJoinSynchronizerController::ResynchronizeAfterPause(bool pause) {
    if (!pause) {
        StartRoutine(RequestOnceNotMaster());
    }
}

Routine OnJoinSynchronizerController::RequestOnceNotMaster() {
    // A client that still counts as master waits here, since SendSyncRequestToMaster does nothing
    // on a master.
    co_await Until([] { return !Network::IsMaster(); });
    SendSyncRequestToMaster();
}

void OnJoinSynchronizerController::FinishGameIfNotSynchronized() {
    // Reads the field, not IsGameSynchronized(), which is true on any master. A client promoted
    // before it got the state has nothing valid to hand on, so the match ends for everybody.
    if (Network::IsMaster() && !isGameSynchronized) {
        Call<&OnJoinSynchronizerController::RPCCloseGame>(To::AllViaServer);
    }
}

void OnJoinSynchronizerController::RPCSynchronizeRequest(Sender sender, Ref<NetworkPlayer> requestedPlayer) {
    // Players can ask only for themselves, not have the state sent to somebody else.
    if (!requestedPlayer || requestedPlayer != sender.player) {
        return;
    }
    // A copy, because an object may register or unregister while the loop runs.
    for (const Ref<ISynchronizable>& object : std::vector(objectsToSynchronize)) {
        object->Synchronize(requestedPlayer);
    }
    // Sent after the objects' own calls, so that the confirmation follows the state it confirms.
    Call<&OnJoinSynchronizerController::RPCSetGameStateToSynchronized>(requestedPlayer);
}

void OnJoinSynchronizerController::RPCSetGameStateToSynchronized(Sender sender) {
    if (IsSynchronizedBy(sender)) {
        // The round is over; from now on only the current master's word counts.
        askedActor = 0;
        SetIsGameSynchronized(true);
    }
}

void OnJoinSynchronizerController::RPCCloseGame() {
    matchSceneController->GoToMainMenu();
}

} // namespace Halvesk
