/*
 * Keeps a grid of paint weights in one flat array, and a list of enabled terrains whose last entry
 * is the active one. The list holds plain pointers, so Disabled must take each out again.
 */
#include "platform/terrain/SplatTerrain.h"

#include <stdexcept>

namespace Halvesk {
namespace {

constinit std::vector<SplatTerrain*> enabledTerrains;

} // namespace

Ref<SplatTerrain> SplatTerrain::Active() {
    return enabledTerrains.empty() ? nullptr : enabledTerrains.back();
}

void SplatTerrain::SetAlphamap(int newWidth, int newHeight, int newPaints, std::vector<float> newWeights) {
    // Checked before anything is changed, so a refused grid leaves the old one whole.
    if (newWidth < 0 || newHeight < 0 || newPaints < 0 ||
        newWeights.size() != static_cast<std::size_t>(newWidth) * newHeight * newPaints) {
        throw std::invalid_argument("a splat map's weights do not fill its grid");
    }
    width = newWidth;
    height = newHeight;
    paints = newPaints;
    weights = std::move(newWeights);
}

float SplatTerrain::Weight(int x, int z, int paint) const {
    if (x < 0 || x >= width || z < 0 || z >= height || paint < 0 || paint >= paints) {
        return 0;
    }
    // With width 3 and 2 paints, cell (1, 2) and paint 1 give (2 * 3 + 1) * 2 + 1 = 15.
    return weights[(static_cast<std::size_t>(z) * width + x) * paints + paint];
}

void SplatTerrain::Enabled() {
    enabledTerrains.push_back(this);
}

void SplatTerrain::Disabled() {
    std::erase(enabledTerrains, this);
}

} // namespace Halvesk
