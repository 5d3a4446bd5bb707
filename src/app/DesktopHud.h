#pragma once

#include "backends/desktop_rig/DesktopRig.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Halvesk {

class Image;
class Text;

/// The aiming mark and the legend of keys, over the picture of a monitor.
class DesktopHud {
public:
    DesktopHud();

    /// `draw` is how far the bow is drawn, in 0..1. All is said in the player's language.
    void Show(float draw, std::span<const LegendLine> legend, bool isMouseCaptured);

private:
    void ShowLegend();

    Ref<Image> drawRing;
    Ref<Image> drawRingEdge;
    Ref<Text> mouseHint;
    Ref<Image> legendPlate;
    Ref<Text> keys;
    Ref<Text> meanings;
    /// One key to a line, then a tab and what it does.
    std::string shownLegend;
};

} // namespace Halvesk
