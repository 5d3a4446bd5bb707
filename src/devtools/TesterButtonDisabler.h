#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Shows the button that opens the testers' window to the master alone, and to nobody in a release build.
class TesterButtonDisabler : public Component {
public:
    /// Set by the scene.
    Ref<SceneObject> testerButton;

private:
    void Awake() override;
    void Enabled() override;

    void Show();
};

} // namespace Halvesk
