#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class PlayerDeathControllerWave;

/// Shows a dead player the escort's respawn countdown.
class PlayerDeathUIWave : public Component {
public:
    void SetReferences(Ref<PlayerDeathControllerWave> controller) { playerDeathController = controller; }

private:
    void Enabled() override;
    void ShowRespawnTimer(float timerValue);

    Ref<PlayerDeathControllerWave> playerDeathController;
};

} // namespace Halvesk
