/*
 * Asks for dynamic foveation once, on waking, with High as its level.
 */
#include "environment/rendering/FFRControler.h"

#include "platform/rendering/Foveation.h"

namespace Halvesk {

void FFRControler::Awake() {
    Foveation::Set({.level = Foveation::Level::High, .isDynamic = true});
}

} // namespace Halvesk
