#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Says how long the break after a wave lasts.
class WaveBreakTimeCalculator : public Component {
public:
    /// In seconds; waves are counted from 1.
    virtual float CalculateWaveBreakTime(int waveNumber) = 0;
};

/// May hold the next wave back after the break.
class ICanStartNextWaveCondition {
public:
    virtual ~ICanStartNextWaveCondition() = default;
    virtual bool CanStartNextWave() = 0;
};

class DefaultNextWaveCondition : public Component, public ICanStartNextWaveCondition {
public:
    bool CanStartNextWave() override { return true; }
};

} // namespace Halvesk
