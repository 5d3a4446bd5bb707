/*
 * Hides the view, then asks for a room, and turns each failure into a message with a way back.
 * Enabled binds the error events before it starts the routine, so an early failure is reported
 * too. Failures that end the attempt go through GiveUp, which undoes what the routine did to the
 * view and the pointers.
 */
#include "lobby/creation/CreatingWindowController.h"

#include "foundation/rooms/MultiplayerRoomCreator.h"
#include "foundation/scenes/FadeCameraController.h"
#include "lobby/browser/ServerListController.h"
#include "platform/network/Network.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/pointers/UILasersController.h"

namespace Halvesk {

void CreatingWindowController::Enabled() {
    MainMenuWindowController::Enabled();
    backButton->SetActive(false);
    message->text = LocalizedStringsCore::lbCreatingGame;
    WhileEnabled(MultiplayerRoomCreator::OnCouldntGetPlayerName, &CreatingWindowController::CouldntGetPlayerName);
    WhileEnabled(MultiplayerRoomCreator::OnErrorDuringRoomCreation, &CreatingWindowController::ErrorDuringRoomCreation);
    WhileEnabled(MultiplayerRoomCreator::OnCreateMatchError, &CreatingWindowController::CreateMatchError);
    WhileEnabled(Network::OnDisconnected, &CreatingWindowController::ErrorDuringRoomCreation);
    StartRoutine(CreateBehindFade());
}

Routine CreatingWindowController::CreateBehindFade() {
    UILasersController::OnDisableLasers();
    FadeCameraController::Instance()->FadeOutSmooth();
    co_await Until([] { return FadeCameraController::Instance()->IsFadedOut; });
    // The auto-joiner has asked already, and is out of the lobby for that reason.
    const bool isUnderWay = Network::State() == NetworkState::EnteringRoom || Network::InRoom();
    // Three cases: in the lobby the room is asked for; while entering or inside a room there is
    // nothing to do; in any other state the attempt fails.
    if (Network::InLobby()) {
        MultiplayerRoomCreator::CreateMatch();
    } else if (!isUnderWay) {
        ErrorDuringRoomCreation();
    }
}

void CreatingWindowController::CouldntGetPlayerName() {
    ShowError(LocalizedStringsCore::lbCouldntGetPlayerName);
}

void CreatingWindowController::ErrorDuringRoomCreation() {
    ShowError(LocalizedStringsCore::lbErrorDuringRoomCreation);
    GiveUp();
}

void CreatingWindowController::CreateMatchError(const std::string& error) {
    ShowError(LocalizedStringsCore::lbError + error);
    GiveUp();
}

void CreatingWindowController::ShowError(std::string text) {
    message->text = std::move(text);
    backButton->SetActive(true);
}

void CreatingWindowController::GiveUp() {
    // A failure may arrive during the fade; without this the waiting routine would still go on to
    // ask for a room.
    StopAllRoutines();
    const Ref<FadeCameraController> fade = FadeCameraController::Instance();
    fade->IsFadedOut = false;
    fade->FadeInSmooth();
    UILasersController::OnRestoreLasers();
    // Cleared before the lobby is joined again, so its next update counts as the first list.
    ServerListController::ClearRoomList();
    Network::JoinLobby();
}

} // namespace Halvesk
