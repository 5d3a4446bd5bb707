#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

class ICanStartNextWaveCondition;
class WaveBreakTimeCalculator;
class WavesSpawningConditions;

/// The wave loop of every co-op match: a wave, its end, a break, the next wave. It runs on the master, disabled until
/// the match starts, and streams all that a new master needs to go on. Three rule components decide the timing.
class WavesController : public NetworkedComponent, public SceneService<WavesController> {
public:
    // Raised on the master only.
    static inline Event<> OnWaveStarted;
    static inline Event<int> OnWaveEnded;
    // Raised on every client.
    static inline Event<> OnNextWaveStarted;
    static inline Event<int> OnActiveWaveIndexChange;

    // Set by the scene.
    Ref<WavesSpawningConditions> wavesSpawningConditions;
    Ref<WaveBreakTimeCalculator> siegeWaveBreakTimeCalculator;
    Ref<ICanStartNextWaveCondition> canStartNextWaveCondition;

    /// Counted from 0; players see one more.
    int ActiveWaveIndex() const { return activeWaveIndex; }
    void SetActiveWaveIndex(int index);
    bool HasBeenEnabled() const { return hasBeenEnabled; }
    void SetHasBeenEnabled(bool enabled);
    /// Replaces the length of the current break.
    void SetTimeDelayForNextWave(float seconds) { timeDelayForNextWave = seconds; }

    /// Starts the first wave, or continues the match on a new master.
    void Initialize();

    static void DeclareCalls(RemoteCalls<WavesController>& calls);

private:
    void Enabled() override { hasBeenEnabled = true; }
    void Start() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void StartWave();
    void ContinueWave();
    void StartNextWave();
    void PublishWaveNumber() const;
    bool IsWaveSurvived() const;
    void OnNextWaveStartedCallback() { OnNextWaveStarted(); }

    bool hasBeenEnabled = false;
    int activeWaveIndex = 0;
    bool waitingForNextWave = false;
    bool isWaveInitialized = false;
    float waitingForNextWaveTime = 0;
    float timeDelayForNextWave = 0;
    bool hasBeenInitialized = false;
};

} // namespace Halvesk
