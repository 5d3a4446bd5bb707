#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

/// The pause of online matches. Time goes on: the players vote for a long break between two waves.
class VotedPauseController : public NetworkedComponent, public SceneService<VotedPauseController> {
public:
    Event<> OnVotedPauseFinish;
    Event<> OnTimeLeftChange;
    Event<> OnActiveChange;

    float fullPauseTimeInSeconds = 60;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    float FullPauseTimeInSecondsLeft() const { return fullPauseTimeInSecondsLeft; }
    void SetFullPauseTimeInSecondsLeft(float seconds);
    bool WillPauseAfterWave() const { return willPauseAfterWave; }

    void PauseAfterWave() { willPauseAfterWave = true; }
    void Pause();

private:
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void PauseIfScheduled();

    bool willPauseAfterWave = false;
    bool isActive = false;
    float fullPauseTimeInSecondsLeft = 0;
};

} // namespace Halvesk
