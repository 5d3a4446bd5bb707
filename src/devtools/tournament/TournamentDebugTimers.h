#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Text;

/// For testers: the phase of the tournament's clock, the time left in it, and the tournament's state, every frame.
class TournamentDebugTimers : public Component {
public:
    // Set by the scene.
    Ref<Text> timeSincePlaymodeEntered;
    Ref<Text> timeControllerState;
    Ref<Text> stateControllerState;
    Ref<Text> timer;
    Ref<Text> milisecondTimer;

private:
    void Update() override;

    bool statusSet = false;
};

} // namespace Halvesk
