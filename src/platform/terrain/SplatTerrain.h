#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// How the ground of a place is painted, for whatever needs to know what lies underfoot: a grid of cells over a
/// rectangle of the ground, each with a weight for every one of its paints. Its object's position is the rectangle's
/// corner of least X and Z, and cell (0, 0) lies there.
class SplatTerrain : public Component {
public:
    /// The extent along X, Y and Z from the corner.
    Vector3 size{1, 1, 1};

    /// The last one to be enabled; empty if none is.
    static Ref<SplatTerrain> Active();

    /// Sets the grid: its cells run along X, then rows along Z, each with `paints` weights.
    void SetAlphamap(int width, int height, int paints, std::vector<float> weights);
    int AlphamapWidth() const { return width; }
    int AlphamapHeight() const { return height; }
    int PaintCount() const { return paints; }
    /// The weight of a paint at a cell; 0 for a cell or paint outside the grid.
    float Weight(int x, int z, int paint) const;

private:
    void Enabled() override;
    void Disabled() override;

    int width = 0;
    int height = 0;
    int paints = 0;
    std::vector<float> weights;
};

} // namespace Halvesk
