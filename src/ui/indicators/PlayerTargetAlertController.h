#pragma once

#include "environment/sound/AudioItem.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class PlayerController;

/// Sounds an alert when an archer takes aim at the local player.
class PlayerTargetAlertController : public Component {
public:
    AudioItem enemyAlertSound;

private:
    void Enabled() override;
    void PlayAlert(Ref<PlayerController> aimedAt, Ref<SceneObject> archer);
};

} // namespace Halvesk
