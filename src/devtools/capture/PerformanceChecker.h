#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

/// A running mean of the frame rate, reported every so many frames.
struct IntervalFPSData {
    int displayInterval = 90;
    float fpsSum = 0;
    int framesCount = 0;
    /// Put before each report.
    std::string description;
    float averageFps = 0;

    /// Counts a frame that took so many milliseconds; reports on every `displayInterval`-th.
    void ProcessFrame(float frameMilliseconds);
    void ResetFPSData();
    /// "<description><frames> avg: 11.1 ms (90 fps)" between two empty lines of the log.
    void Report() const;
    std::string ReportText() const;
};

/// Frame-rate means over short and long spans and over a wave, for whoever feeds them frames. It switches itself off
/// at once: it measures only when called.
class PerformanceChecker : public Component {
public:
    static inline IntervalFPSData waveData{.displayInterval = 900, .description = "Wave "};
    static inline bool isPaused = false;

    int longDisplayInteval = 900;
    int shortDisplayInterval = 90;
    std::string shortDescription = "Short ";
    std::string longDescription = "Long ";
    std::string waveDescription = "Wave ";
    IntervalFPSData shortData;
    IntervalFPSData longData;

    static void ProcessShortIntervalFPS(IntervalFPSData& data, float frameMilliseconds);
    static void ProcessLongIntervalFPS(IntervalFPSData& data, float frameMilliseconds);
    static void ProcessWaveIntervalFPS(IntervalFPSData& data, float frameMilliseconds);
    static void TryToResetWavesFPSData();
    static void PauseProcessingWaveData(int waveNumber);
    static void PauseCountingFPS();
    static float MsToFPS(float milliseconds) { return 1000 / milliseconds; }
    static float FPSToMs(float fps) { return 1000 / fps; }

private:
    void Awake() override;
    void Update() override;
};

} // namespace Halvesk
