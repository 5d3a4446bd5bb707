#pragma once

#include "platform/system/GameState.h"

#include <chrono>
#include <cstdint>

namespace Halvesk {

/// The game's clocks, in seconds. They move only when a frame begins, by what the caller of RunFrame says.
class Time {
public:
    using Date = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr float FixedStep = 0.02f;

    /// The scaled length of this frame, 0 in a pause; during a physics step, the step's.
    static float Delta() { return isInFixedStep ? FixedStep : delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    /// Since launch.
    static float Now() { return static_cast<float>(now); }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }
    static double Precise() { return now; }
    static double PreciseUnscaled() { return unscaledNow; }
    static std::int64_t Frame() { return frame; }

    /// Takes effect with the next frame, and survives scene loads.
    static float Scale() { return scale; }
    static void SetScale(float newScale);

    /// The calendar's time in UTC: the launch date plus the unscaled time.
    static Date UtcNow();
    static void SetUtcNow(Date date);

    /// How far the frame is past the last physics step, in 0..1 steps.
    static float FixedStepFraction() { return static_cast<float>(unstepped / FixedStep); }

    static void BeginFrame(float realSeconds);
    /// True once for every physics step that this frame owes.
    static bool NextFixedStep();

private:
    static inline double now = 0;
    static inline double unscaledNow = 0;
    static inline double unstepped = 0;
    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline float scale = 1;
    static inline std::int64_t frame = 0;
    static inline bool isInFixedStep = false;
    static inline Date launchDate;
    static inline const auto kept =
        GameState::Initial(now, unscaledNow, unstepped, delta, unscaledDelta, scale, frame, isInFixedStep, launchDate);
};

} // namespace Halvesk
