#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class EnemyInfo;
struct HitInfoAbstract;
class PlayerStatistics;

/// Turns the local player's hits on enemies into points, experience and score.
class WaveGamePointsAndExpGiver : public Component {
public:
    Ref<PlayerStatistics> playerStatistics;

private:
    void Awake() override;
    void Reward(float fullHealth, Ref<EnemyInfo> enemy, const HitInfoAbstract& hit, float damage);
};

} // namespace Halvesk
