#pragma once

#include "environment/sound/AudioItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <utility>
#include <vector>

namespace Halvesk {

class PlayerController;

/// Sounds an alert when an archer takes aim at the local player, and marks that archer's bow with a glint until the
/// shot is over, so that an archer in view is seen to aim as well as heard. An archer that is gone takes its mark
/// with it.
class PlayerTargetAlertController : public Component {
public:
    AudioItem enemyAlertSound;
    /// Set by the template; optional.
    Template aimMark;

private:
    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;
    void PlayAlert(Ref<PlayerController> aimedAt, Ref<SceneObject> archer);
    void EndAlert(Ref<PlayerController> aimedAt, Ref<SceneObject> archer);

    /// Each archer who aims at the local player, and the mark on its bow.
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> marks;
};

} // namespace Halvesk
