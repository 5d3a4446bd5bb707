/*
 * Averages frame rates over a short interval, a long interval and a wave, and logs the results.
 * Frames come in through the Process methods as milliseconds, not from Update, which only switches
 * the component off. The short and long averages start again after each report, while the wave's
 * runs until it is paused and starts again on a reset.
 */
#include "devtools/capture/PerformanceChecker.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

// The average is of the rates, not of the times: one frame at 100 fps and one at 50 give 75.
void IntervalFPSData::ProcessFrame(float frameMilliseconds) {
    fpsSum += PerformanceChecker::MsToFPS(frameMilliseconds);
    ++framesCount;
    averageFps = fpsSum / static_cast<float>(framesCount);
    // An interval of 0 means no report from here, and testing it first avoids a remainder by zero.
    if (displayInterval > 0 && framesCount % displayInterval == 0) {
        Report();
    }
}

void IntervalFPSData::ResetFPSData() {
    fpsSum = 0;
    framesCount = 0;
    averageFps = 0;
}

std::string IntervalFPSData::ReportText() const {
    // The description becomes part of the format string, so braces in it would be read as
    // placeholders.
    return Format(description + ToText(framesCount) + " avg: {0:0.0} ms ({1:0.} fps)",
                  PerformanceChecker::FPSToMs(averageFps), averageFps);
}

void IntervalFPSData::Report() const {
    Log::Info("");
    Log::Info("{}", ReportText());
    Log::Info("");
}

void PerformanceChecker::Awake() {
    shortData.displayInterval = shortDisplayInterval;
    shortData.description = shortDescription;
    longData.displayInterval = longDisplayInteval;
    longData.description = longDescription;
    waveData.description = waveDescription;
}

void PerformanceChecker::Update() {
    SetEnabled(false);
}

void PerformanceChecker::ProcessShortIntervalFPS(IntervalFPSData& data, float frameMilliseconds) {
    data.ProcessFrame(frameMilliseconds);
    // ProcessFrame has already reported at this count, so the reset loses nothing.
    if (data.framesCount == data.displayInterval) {
        data.ResetFPSData();
    }
}

void PerformanceChecker::ProcessLongIntervalFPS(IntervalFPSData& data, float frameMilliseconds) {
    ProcessShortIntervalFPS(data, frameMilliseconds);
}

void PerformanceChecker::ProcessWaveIntervalFPS(IntervalFPSData& data, float frameMilliseconds) {
    if (!isPaused) {
        data.ProcessFrame(frameMilliseconds);
    }
}

void PerformanceChecker::TryToResetWavesFPSData() {
    if (!GameInfoCore::isReleaseBuild) {
        waveData.ResetFPSData();
        isPaused = false;
    }
}

void PerformanceChecker::PauseProcessingWaveData(int /*waveNumber*/) {
    PauseCountingFPS();
}

// Reports before pausing; later wave frames are ignored until TryToResetWavesFPSData clears the
// pause.
void PerformanceChecker::PauseCountingFPS() {
    waveData.Report();
    isPaused = true;
}

} // namespace Halvesk
