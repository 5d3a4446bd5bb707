#pragma once

#include "platform/scene/Ref.h"

#include <string_view>

namespace Halvesk {

class Image;
class Text;

/// The aiming mark and the legend of keys, over the picture of a monitor.
class DesktopHud {
public:
    DesktopHud();

    /// `draw` is how far the bow is drawn, in 0..1. The legend has one key to a line, then a tab and what it does.
    void Show(float draw, std::string_view legend, bool isMouseCaptured);

private:
    void ShowLegend();

    Ref<Image> drawRing;
    Ref<Text> mouseHint;
    Ref<Image> legendPlate;
    Ref<Text> keys;
    Ref<Text> meanings;
    std::string shownLegend;
};

} // namespace Halvesk
