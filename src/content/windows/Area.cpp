/*
 * Arithmetic for laying out windows, with y pointing up. The cuts shrink the area they are called
 * on, while the const methods leave it alone and return new areas. Rows and columns are made by
 * cutting a copy again and again. Results keep the same parent object until Group makes a new one.
 */
#include "content/windows/Area.h"

#include <numeric>

namespace Halvesk {

// The strip is taken before the edge moves. Cutting 20 with a gap of 16 from a height of 100
// leaves 64. Nothing stops a cut larger than what is left.
Area Area::CutTop(float height, float gap) {
    const Area strip = With({{rect.min.x, rect.max.y - height}, rect.max});
    rect.max.y -= height + gap;
    return strip;
}

Area Area::CutBottom(float height, float gap) {
    const Area strip = With({rect.min, {rect.max.x, rect.min.y + height}});
    rect.min.y += height + gap;
    return strip;
}

Area Area::CutLeft(float width, float gap) {
    const Area strip = With({rect.min, {rect.min.x + width, rect.max.y}});
    rect.min.x += width + gap;
    return strip;
}

Area Area::CutRight(float width, float gap) {
    const Area strip = With({{rect.max.x - width, rect.min.y}, rect.max});
    rect.max.x -= width + gap;
    return strip;
}

std::vector<Area> Area::Columns(int count, float gap) const {
    return WeightedColumns(std::vector<float>(count, 1), gap);
}

std::vector<Area> Area::Rows(int count, float gap) const {
    // Adding one gap first gives every row the same share: for a height of 100, three rows and a
    // gap of 5, 105 / 3 - 5 = 30. The last cut also takes a gap that is not there, but the rest is
    // discarded.
    const float height = (Size().y + gap) / static_cast<float>(count) - gap;
    std::vector<Area> rows;
    for (Area rest = *this; std::ssize(rows) < count;) {
        rows.push_back(rest.CutTop(height, gap));
    }
    return rows;
}

std::vector<Area> Area::WeightedColumns(const std::vector<float>& weights, float gap) const {
    // With a width of 100, weights 1 and 3 and a gap of 20, 80 is free and the columns are 20 and
    // 60 wide.
    const float freeWidth = Size().x - gap * static_cast<float>(std::ssize(weights) - 1);
    const float totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0f);
    std::vector<Area> columns;
    Area rest = *this;
    for (const float weight : weights) {
        columns.push_back(rest.CutLeft(freeWidth * weight / totalWeight, gap));
    }
    return columns;
}

Area Area::Inset(float horizontal, float vertical) const {
    return Centered(Size() - Vector2{horizontal, vertical} * 2.0f);
}

Area Area::Centered(const Vector2& size) const {
    return With({rect.Center() - size * 0.5f, rect.Center() + size * 0.5f});
}

Area Area::Shifted(const Vector2& offset) const {
    return With({rect.min + offset, rect.max + offset});
}

Area Area::Group(std::string name) const {
    // The child sits at the centre, so the new area is centred on its own origin.
    return {object->AddChild(std::move(name), Center()), Size()};
}

Area Area::With(const Rect& newRect) const {
    Area area = *this;
    area.rect = newRect;
    return area;
}

} // namespace Halvesk
