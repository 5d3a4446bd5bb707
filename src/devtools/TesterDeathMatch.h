#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class DeathMatchGameTimeController;
class Timer;

/// Sets the master's deathmatch clock for testers: five seconds left, all the time in the world, or the usual length.
class TesterDeathMatch : public Component {
public:
    // Set by the scene.
    Ref<DeathMatchGameTimeController> deathMatchGameTimeController;
    Ref<Timer> timerInGame;
    /// In minutes.
    int defaultTimeToEndGame = 0;

    void SetTimeDeathMatchToFiveSecond();
    void SetDefaultTimeDeathMatch();
    void SetInfinityTime();

private:
    void Start() override;

    void Set(int fullMinutes, float secondsToEnd, float timerSeconds);

    /// In minutes: the clock's full length when the scene started.
    int defaultFullTimeGame = 0;
};

} // namespace Halvesk
