#pragma once

#include "platform/rendering/Texture.h"
#include "platform/widgets/Widget.h"

namespace Halvesk {

/// How an image grows with its fill amount: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite tinted by the colour or, without one, a plain panel whose edges are sharp at any distance.
class Image : public Widget {
public:
    Sprite sprite;
    /// The share that is shown, in 0..1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    // Of a plain panel only.
    /// Half the size makes a disc.
    float cornerRadius = 0;
    /// Above 0, only a frame of that width is drawn.
    float frameWidth = 0;
    /// The colour is multiplied by this towards the bottom edge.
    float bottomShade = 1;

    void Paint(WidgetPainter& painter) const override;
};

} // namespace Halvesk
