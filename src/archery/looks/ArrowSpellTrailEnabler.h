#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class ArrowFlyController;

/// The trail of a spell's element behind its arrow. It appears a moment after the shot, clear of the archer's face.
class ArrowSpellTrailEnabler : public Component, public IResetable {
public:
    // Set by the template.
    Ref<SceneObject> iceTrail;
    Ref<SceneObject> fireTrail;
    Ref<SceneObject> otherTrail;
    Ref<ArrowFlyController> arrowFlyController;
    float delay = 0.15f;

    void EnableIceTrailLogic() { StartRoutine(ShowAfterDelay(iceTrail)); }
    void EnableFireTrailLogic() { StartRoutine(ShowAfterDelay(fireTrail)); }
    void EnableOtherTrailLogic() { StartRoutine(ShowAfterDelay(otherTrail)); }
    void StopTrail();
    void ResetElement() override { StopTrail(); }

private:
    void Enabled() override;

    Routine ShowAfterDelay(Ref<SceneObject> trail);

    Ref<SceneObject> activeTrail;
};

} // namespace Halvesk
