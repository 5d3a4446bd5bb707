#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class EnemyInfo;

/// A game mode's rule for when a wave is over.
class WavesSpawningConditions : public Component {
public:
    virtual bool CheckIfWaveSurvived(const std::vector<Ref<EnemyInfo>>& activeEnemies, bool isSpawningDone,
                                     bool waitingForNextWave, bool isWaveInitialized) = 0;
    virtual bool CheckIfShouldStillSpawn() = 0;
};

} // namespace Halvesk
