/*
 * Keeps the enabled atmospheres in order of enabling, so that disabling the last hands the scene
 * back to the one before, or to shared defaults.
 */
#include "platform/rendering/Atmosphere.h"

namespace Halvesk {
namespace {

constinit std::vector<Atmosphere*> enabledAtmospheres;

} // namespace

AtmosphereSettings& Atmosphere::Current() {
    static AtmosphereSettings defaults;
    return enabledAtmospheres.empty() ? defaults : *enabledAtmospheres.back();
}

void Atmosphere::Enabled() {
    enabledAtmospheres.push_back(this);
}

void Atmosphere::Disabled() {
    std::erase(enabledAtmospheres, this);
}

} // namespace Halvesk
