#pragma once

#include "platform/network/protocol/RoomInfo.h"
#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

#include <string>

namespace Halvesk {

class MultiplayerRoomJoiner;
class PasswordKeyboardController;
class ServerListController;
class ServerListElement;
class Text;
class VrButton;

/// Joins a listed room with the hash of the password typed for it. The server checks it; when it refuses, the window
/// comes back and says so. Repeated wrong guesses earn a growing cool-down.
class PasswordedRoomAuthenticator : public Component {
public:
    Ref<SceneObject> incorrectPasswordMessage;
    Ref<Text> warningText;
    Ref<SceneObject> joiningMessage;
    Ref<PasswordKeyboardController> passwordKeyboardController;
    Ref<MultiplayerRoomJoiner> multiplayerRoomJoiner;
    Ref<SceneObject> joinButton;
    Ref<VrButton> backButton;
    int maxFreeLoginAttempts = 3;

    void Initialize(const RoomInfo& listedRoom, Ref<ServerListElement> row, Ref<ServerListController> browser);
    /// True when a join has begun.
    bool CheckPasswordAndTryToJoinGame();
    /// Whether the server's answer to a join that began here is awaited: a wrong password is answered here.
    static bool IsJoining() { return isJoining; }

private:
    void Awake() override;
    void Enabled() override;
    void JoinFailed(RoomError error);
    void PasswordIncorrect();
    void Disabled() override { StopAllRoutines(); }

    void UpdatePassword(bool isComplete, const std::string& newPassword);
    bool TryToJoinRoom();
    void JoinPasswordedGame();
    void SetCooldownForIncorrectPassword(int attempt);
    void ShowPasswordIncorrect(const std::string& warningMessage, float duration);
    Routine HidePasswordIncorrect(float waitDuration);
    Routine GiveAccessToLoginAgain(float duration);

    static inline std::string password;
    static inline bool isJoining = false;
    static inline const auto kept = GameState::Initial(password, isJoining);

    RoomInfo room;
    Ref<ServerListElement> serverListElement;
    Ref<ServerListController> serverListController;
    bool canTryToLogin = true;
    /// The wrong guesses so far, in any room.
    int currentLoginAttempt = 0;
};

} // namespace Halvesk
