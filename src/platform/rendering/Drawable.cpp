/*
 * Keeps a list of the components that are shown and not idle, brought up to date whenever either
 * flag is set.
 */
#include "platform/rendering/Drawable.h"

namespace Halvesk {
namespace {

constinit std::vector<Drawable*> listedDrawables;

} // namespace

std::span<Drawable* const> Drawable::All() {
    return listedDrawables;
}

void Drawable::Enabled() {
    isShown = true;
    UpdateListing();
}

void Drawable::Disabled() {
    isShown = false;
    UpdateListing();
}

void Drawable::SetIdle(bool idle) {
    isIdle = idle;
    UpdateListing();
}

void Drawable::UpdateListing() {
    const bool belongs = isShown && !isIdle;
    if (belongs && !place) {
        place = listedDrawables.size();
        listedDrawables.push_back(this);
    } else if (!belongs && place) {
        // The last entry moves into the gap, so nothing else shifts. The place is cleared last,
        // since this may itself be that last entry.
        listedDrawables[*place] = listedDrawables.back();
        listedDrawables[*place]->place = place;
        listedDrawables.pop_back();
        place.reset();
    }
}

} // namespace Halvesk
