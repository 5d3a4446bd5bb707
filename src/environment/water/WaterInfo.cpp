/*
 * Keeps the list of enabled waters, which each joins and leaves by itself, and gives the box that
 * each one fills.
 */
#include "environment/water/WaterInfo.h"

#include "platform/physics/Collider.h"

#include <algorithm>

namespace Halvesk {

Bounds WaterInfo::Volume() const {
    if (volume) {
        return volume->WorldBounds();
    }
    Bounds place;
    place.Include(Object().Position());
    return place;
}

void WaterInfo::Enabled() {
    for (const Ref<Collider>& collider : Object().GetAll<Collider>()) {
        if (collider->IsTrigger()) {
            volume = collider;
            break;
        }
    }
    present.push_back(this);
}

void WaterInfo::Disabled() {
    // The list holds plain pointers, so a water has to leave it before it is destroyed.
    std::erase(present, this);
}

} // namespace Halvesk
