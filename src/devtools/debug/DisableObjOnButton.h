#pragma once

#include "platform/input/KeyboardAndMouse.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// Shows and hides objects of a development scene with keys of the desktop's keyboard.
class DisableObjOnButton : public Component {
public:
    struct ObjToButtons {
        Ref<SceneObject> obj;
        Key key = Key::Space;
    };

    // Set by the scene.
    std::vector<ObjToButtons> objToDisable;
    /// Showing or hiding one hides all the others, and only the first key of a frame counts.
    bool DisableOnChange = false;
    /// Shows them all again, after the other keys of the same frame.
    Key ResetAll = Key::Space;

private:
    void Update() override;
};

} // namespace Halvesk
