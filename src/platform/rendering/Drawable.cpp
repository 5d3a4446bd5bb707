#include "platform/rendering/Drawable.h"

namespace Halvesk {
namespace {

constinit std::vector<Drawable*> enabledDrawables;

} // namespace

std::span<Drawable* const> Drawable::All() {
    return enabledDrawables;
}

void Drawable::Enabled() {
    place = enabledDrawables.size();
    enabledDrawables.push_back(this);
}

void Drawable::Disabled() {
    enabledDrawables[place] = enabledDrawables.back();
    enabledDrawables[place]->place = place;
    enabledDrawables.pop_back();
}

} // namespace Halvesk
