#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Text;
class VotedPauseController;

/// Shows the countdown of a voted pause, and keeps the pause menu open while it runs.
class VotedPauseVisualsController : public Component {
public:
    // Set by the scene.
    Ref<VotedPauseController> votedPauseController;
    Ref<SceneObject> GUIObject;
    /// The notice that the vote has succeeded; may be absent.
    Ref<SceneObject> votingSuccessObject;
    Ref<Text> timerText;

    void UpdateActive();
    void UpdateTimerText();

private:
    void Enabled() override;

    int shownSeconds = -1;
};

} // namespace Halvesk
