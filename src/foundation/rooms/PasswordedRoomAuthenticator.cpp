/*
 * Runs the password window of a listed room, from typing through joining to the answer on a
 * refusal. The keyboard reports each change to UpdatePassword, and CheckPasswordAndTryToJoinGame
 * either starts the join or counts a wrong guess. A refusal by the server comes back through
 * JoinFailed and ends in the same PasswordIncorrect path. The typed password and the joining flag
 * are static, so they are shared by all instances, while the guess counter and the lock belong to
 * one.
 */
#include "foundation/rooms/PasswordedRoomAuthenticator.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/rooms/MultiplayerRoomJoiner.h"
#include "foundation/rooms/PasswordKeyboardController.h"
#include "foundation/rooms/RoomInfoExtensions.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/text/StringHasher.h"
#include "lobby/browser/ServerListController.h"
#include "lobby/browser/ServerListElement.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "ui/buttons/VrButton.h"
#include "ui/localization/ExtraText.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/pointers/UILasersController.h"
#include "ui/windows/WindowController.h"

namespace Halvesk {
namespace {

// In seconds.
constexpr float warningMessageDuration = 3;
constexpr int firstCooldownTime = 3;
constexpr int cooldownIncreaseRate = 2;
constexpr int loginAttemptsCountWithNoCooldown = 2;

} // namespace

void PasswordedRoomAuthenticator::Initialize(const RoomInfo& listedRoom, Ref<ServerListElement> row,
                                             Ref<ServerListController> browser) {
    room = listedRoom;
    serverListElement = row;
    serverListController = browser;
}

bool PasswordedRoomAuthenticator::CheckPasswordAndTryToJoinGame() {
    if (!canTryToLogin) {
        return false;
    }
    // The lobby no longer lists the hash; then the server is the one to check.
    if (RoomInfoExtensions::CheckPasswordCorrect(room, password)) {
        // A room that went inactive is not a wrong guess: the result is false, but the counter
        // stays as it is.
        return TryToJoinRoom();
    }
    PasswordIncorrect();
    return false;
}

void PasswordedRoomAuthenticator::Awake() {
    // Registered in Awake and not through WhileEnabled, since the answer to a join may come while
    // this window is not shown.
    Network::OnJoinRoomFailed.Add(this, [this](RoomError error, const std::string&) { JoinFailed(error); });
    Network::OnJoinedRoom.Add(this, [] { isJoining = false; });
}

void PasswordedRoomAuthenticator::JoinFailed(RoomError error) {
    if (!isJoining) {
        return;
    }
    // The scene loader hears of the failure too, and leaves a wrong password to this window.
    CallAfter(0, [] { isJoining = false; });
    if (error != RoomError::WrongPassword) {
        return;
    }
    // Back to this window as it was before the join, and then the answer to a wrong password.
    WindowController::OnSwitchWindowRequest(Object(), WindowType::Password);
    FadeCameraController::Instance()->FadeInSmooth();
    UILasersController::OnRestoreLasers();
    joiningMessage->SetActive(false);
    backButton->Object().SetActive(true);
    // Comes last because Enabled hides the warning, which would otherwise vanish when the window
    // is shown again.
    PasswordIncorrect();
}

void PasswordedRoomAuthenticator::PasswordIncorrect() {
    // Clearing makes the keyboard report a change, which empties the stored password and hides the
    // join button through UpdatePassword.
    passwordKeyboardController->Clear();
    if (currentLoginAttempt < maxFreeLoginAttempts) {
        ShowPasswordIncorrect(ExtraText("wrongPasswordMessage"), warningMessageDuration);
    } else {
        // Locks further tries until GiveAccessToLoginAgain has run. With the default of 3 free
        // attempts, counter values 0, 1 and 2 only warn, and the fourth wrong guess is the first
        // to get here.
        canTryToLogin = false;
        SetCooldownForIncorrectPassword(currentLoginAttempt);
    }
    ++currentLoginAttempt;
}

void PasswordedRoomAuthenticator::Enabled() {
    // The keyboard is filled before the subscription, so the clearing inside Initialize does not
    // reach UpdatePassword and wipe the static password. The join button therefore has to be set
    // by hand below.
    passwordKeyboardController->Initialize(password);
    WhileEnabled(passwordKeyboardController->OnPasswordUpdated, &PasswordedRoomAuthenticator::UpdatePassword);
    joinButton->SetActive(passwordKeyboardController->IsPasswordLongEnough());
    incorrectPasswordMessage->SetActive(false);
    if (!canTryToLogin) {
        // Disabled stopped the routine that would have lifted the lock, so the cool-down starts
        // again in full. The counter was already raised after the last guess, hence the minus one:
        // after the fourth guess it is 4, and 3 gives the same wait as before.
        SetCooldownForIncorrectPassword(currentLoginAttempt - 1);
    }
}

void PasswordedRoomAuthenticator::UpdatePassword(bool isComplete, const std::string& newPassword) {
    password = newPassword;
    joinButton->SetActive(isComplete);
}

bool PasswordedRoomAuthenticator::TryToJoinRoom() {
    if (!serverListController->IsRoomStillActive(room)) {
        backButton->FireButton();
        return false;
    }
    // Ends a pending hide of an older warning. No unlock can be lost here, because a locked window
    // never gets this far.
    StopAllRoutines();
    StartRoutine(HidePasswordIncorrect(0));
    joiningMessage->SetActive(true);
    joinButton->SetActive(false);
    backButton->Object().SetActive(false);
    JoinPasswordedGame();
    return true;
}

void PasswordedRoomAuthenticator::JoinPasswordedGame() {
    UILasersController::OnDisableLasers();
    GameInfoCore::SetGameMode(GameInfoCore::GameModeType::Multiplayer);
    // Set before the join starts, so that JoinFailed recognises the refusal as one it has to
    // answer.
    isJoining = true;
    multiplayerRoomJoiner->JoinRoom(*serverListElement, StringHasher::GetStringSha256Hash(password));
}

void PasswordedRoomAuthenticator::SetCooldownForIncorrectPassword(int attempt) {
    int currentFailedTime = 0;
    std::string failedPasswordMessage;
    if (attempt >= loginAttemptsCountWithNoCooldown) {
        // Attempt 2 gives 3 seconds, attempt 3 gives 3 + (3 - 2) * 2 = 5, and attempt 4 gives 7.
        // Attempts 0 and 1, possible only with a lower maxFreeLoginAttempts, keep an empty message
        // and a wait of 0.
        currentFailedTime = firstCooldownTime + (attempt - loginAttemptsCountWithNoCooldown) * cooldownIncreaseRate;
        failedPasswordMessage = Format(LocalizedStringsCore::txtPasswordCooldown, currentFailedTime);
    }
    ShowPasswordIncorrect(failedPasswordMessage, static_cast<float>(currentFailedTime));
    StartRoutine(GiveAccessToLoginAgain(static_cast<float>(currentFailedTime)));
}

void PasswordedRoomAuthenticator::ShowPasswordIncorrect(const std::string& warningMessage, float duration) {
    incorrectPasswordMessage->SetActive(true);
    warningText->text = warningMessage;
    StartRoutine(HidePasswordIncorrect(duration));
}

Routine PasswordedRoomAuthenticator::HidePasswordIncorrect(float waitDuration) {
    co_await Seconds(waitDuration);
    incorrectPasswordMessage->SetActive(false);
}

Routine PasswordedRoomAuthenticator::GiveAccessToLoginAgain(float duration) {
    co_await Seconds(duration);
    canTryToLogin = true;
}

} // namespace Halvesk
