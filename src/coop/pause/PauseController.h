#pragma once

#include "platform/scene/SceneService.h"

namespace Halvesk {

class InputAction;

/// The switch of the pause menu. It only moves while the match allows pausing.
class PauseController : public Component, public SceneService<PauseController> {
public:
    static inline Event<> OnPauseOpened;
    static inline Event<> OnPauseClosed;
    static inline Event<> OnPauseManagableChange;

    /// The menu buttons on the OpenVR platform, and on every other.
    std::vector<Ref<InputAction>> interactionInputsSteam;
    std::vector<Ref<InputAction>> interactionInputsOculus;

    bool IsPauseManagable() const { return isPauseManagable; }
    void SetIsPauseManagable(bool managable);
    bool IsPauseMenuOpened() const { return isPauseMenuOpened; }
    void OpenPause();
    void ClosePause();

private:
    void Awake() override;
    void Enabled() override;

    void TogglePause();
    void ApplicationPaused(bool isPaused);

    bool isPauseManagable = false;
    bool isPauseMenuOpened = false;
};

} // namespace Halvesk
