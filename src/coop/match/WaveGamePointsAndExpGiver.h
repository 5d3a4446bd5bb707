#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class HitInfoAbstract;
class PlayerStatistics;

/// Turns the local player's hits on enemies into points, experience and score.
class WaveGamePointsAndExpGiver : public Component {
public:
    Ref<PlayerStatistics> playerStatistics;

private:
    void Awake() override;
    void Reward(SceneObject& enemy, const HitInfoAbstract& hit);
};

} // namespace Halvesk
