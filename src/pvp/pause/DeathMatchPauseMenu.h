#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Timer;

/// The pause window of a deathmatch through the match: before it, start for the master and a notice for the others;
/// during it, continue; after it, open without continue until the next thing is due.
class DeathMatchPauseMenu : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> startButton;
    Ref<SceneObject> continueButton;
    Ref<SceneObject> pauseWindow;
    Ref<SceneObject> WaitingForTheHostText;
    /// The countdown to the start. Left empty, it is the clock's.
    Ref<Timer> timer;
    /// Every window that the pause menu leads to, the pause window among them.
    std::vector<Ref<SceneObject>> windowsInPauseMenu;

    void InitializePauseWindow();
    void OpenPauseWindow();
    void ClosePauseWindow();
    void EnableContinueButton() { continueButton->SetActive(true); }
    void DisableContinueButton() { continueButton->SetActive(false); }
    void DisableHostText() { WaitingForTheHostText->SetActive(false); }

private:
    void Awake() override;
    void Start() override;
};

} // namespace Halvesk
