#pragma once

#include "platform/system/GameState.h"

namespace Halvesk {

/// How much the renderer may spend on a frame. A change counts from the next frame on.
struct GraphicsQuality {
    struct Preset {
        int shadowMapSide;
        /// 0 leaves edges unsmoothed.
        int samplesPerPixel;
        /// Beyond this distance from the eye, a figure that has a plainer mesh for its shadow is drawn in that one as
        /// well; 0 never. A standalone headset's few pixels show nothing of what it leaves out.
        float plainFiguresBeyond = 0;

        bool operator==(const Preset&) const = default;
    };

    // A level names a preset; a higher one is not always a richer one.
    static constexpr int Lowest = 0;
    static constexpr int Low = 2;
    static constexpr int Desktop = 5;
    static constexpr int Standalone = 6;

    /// In metres, for the headsets' own presets.
    static constexpr float PlainFiguresBeyond = 15;

    static inline int level = Desktop;
    /// A monitor's picture drawn on the processor, for want of a graphics card, takes the lowest preset whatever the
    /// level: there, a fine shadow map and smoothed edges would cost the frame rate that aiming needs.
    static inline bool isDrawnInSoftware = false;
    static inline const auto kept = GameState::Initial(level, isDrawnInSoftware);

    static Preset Current() {
        if (isDrawnInSoftware) {
            return {.shadowMapSide = 1024, .samplesPerPixel = 0};
        }
        switch (level) {
        case Lowest: return {.shadowMapSide = 1024, .samplesPerPixel = 0, .plainFiguresBeyond = PlainFiguresBeyond};
        case Low: return {.shadowMapSide = 2048, .samplesPerPixel = 2, .plainFiguresBeyond = PlainFiguresBeyond};
        case Standalone: return {.shadowMapSide = 2048, .samplesPerPixel = 4, .plainFiguresBeyond = PlainFiguresBeyond};
        default: return {.shadowMapSide = 4096, .samplesPerPixel = 4};
        }
    }
};

} // namespace Halvesk
