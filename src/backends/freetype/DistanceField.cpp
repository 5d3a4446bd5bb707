#include "backends/freetype/DistanceField.h"

#include "platform/math/Scalar.h"

namespace Halvesk {

namespace {

constexpr int Reach = GlyphField::Reach;
constexpr float OutOfReach = 4 * Reach * Reach;

/// Lowers each squared distance to the least that a neighbour within reach offers, along one direction. The margin
/// around the shape keeps one row from spilling into the next.
std::vector<float> Spread(const std::vector<float>& squares, int stride) {
    std::vector<float> result = squares;
    const int count = static_cast<int>(squares.size());
    for (int step = -Reach; step <= Reach; ++step) {
        const int offset = step * stride;
        const auto way = static_cast<float>(step * step);
        for (int i = std::max(0, -offset); i < std::min(count, count - offset); ++i) {
            result[i] = std::min(result[i], squares[i + offset] + way);
        }
    }
    return result;
}

/// From a pixel to the edge inside it, squared; `share` of the pixel belongs to the side that is sought.
float SquaredWayToEdge(float share) {
    const float way = std::max(0.5f - share, 0.0f);
    return share == 0 ? OutOfReach : way * way;
}

} // namespace

GlyphField DistanceFieldOf(std::span<const std::uint8_t> coverage, int width, int height, int pitch) {
    GlyphField field{width + 2 * Reach, height + 2 * Reach};
    std::vector<float> toInside(static_cast<std::size_t>(field.width) * field.height, OutOfReach);
    std::vector<float> toOutside(toInside.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float share = static_cast<float>(coverage[y * pitch + x]) / 255;
            const int place = (y + Reach) * field.width + x + Reach;
            toInside[place] = SquaredWayToEdge(share);
            toOutside[place] = SquaredWayToEdge(1 - share);
        }
    }
    toInside = Spread(Spread(toInside, 1), field.width);
    toOutside = Spread(Spread(toOutside, 1), field.width);

    field.distances.resize(toInside.size());
    for (std::size_t place = 0; place < toInside.size(); ++place) {
        const float depth = std::sqrt(toOutside[place]) - std::sqrt(toInside[place]);
        field.distances[place] = static_cast<std::uint8_t>(Clamp(128.5f + depth * 128 / Reach, 0, 255));
    }
    return field;
}

} // namespace Halvesk
