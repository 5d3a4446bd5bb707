#pragma once

#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

class Text;

/// Shown while a multiplayer room is created: it fades the view out, asks for the room, and reports what goes wrong.
class CreatingWindowController : public MainMenuWindowController {
public:
    // Set by the scene.
    Ref<Text> message;
    /// Shown with an error only.
    Ref<SceneObject> backButton;

    void Back() { SwitchTo(WindowType::MultiplayerChooseLocation); }

private:
    void Enabled() override;
    void Disabled() override { backButton->SetActive(false); }

    Routine CreateBehindFade();
    void CouldntGetPlayerName();
    void ErrorDuringRoomCreation();
    void CreateMatchError(const std::string& error);
    void ShowError(std::string text);
    /// There will be no room: the player gets the view, the pointers and the lobby back.
    void GiveUp();
};

} // namespace Halvesk
