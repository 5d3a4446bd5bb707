#pragma once

#include "platform/widgets/Fonts.h"

#include <span>

namespace Halvesk {

/// The field of a shape given by how much of each pixel it covers, row by row. It is larger than the shape by the
/// field's reach on every side, and its place is left to the caller.
GlyphField DistanceFieldOf(std::span<const std::uint8_t> coverage, int width, int height, int pitch);

} // namespace Halvesk
