#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Sends the main menu back to its first window when a standalone headset wakes up, whose connection will be gone.
class LobbyFocusLossController : public Component {
public:
    static inline Event<> OnRestartMenuCanvas;

private:
    void Enabled() override;

    void ApplicationPauseChanged(bool isPaused);
    Routine RestartAtEndOfFrame();
};

} // namespace Halvesk
