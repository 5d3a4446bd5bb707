#pragma once

#include "platform/math/Color.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// Colours as the markup of texts spells them.
class ColorConverter {
public:
    /// "#RRGGBB".
    static std::string ColorToHex(const Color& color);
    /// From "RRGGBB", without the "#". Anything else gives black.
    static Color HexToColor(std::string_view hex);
};

} // namespace Halvesk
