/*
 * Lists the lamp for a view only if it shines and its reach is in sight.
 */
#include "platform/rendering/Light.h"

#include "platform/rendering/DrawList.h"

namespace Halvesk {

void Light::Draw(DrawList& list) const {
    if (intensity > 0 && range > 0 && list.Sees(Object().Position(), range)) {
        list.lamps.push_back({Object().Position(), range, color, intensity});
    }
}

} // namespace Halvesk
