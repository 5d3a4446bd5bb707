#include "app/Backends.h"

#include "platform/scene/Scenes.h"

namespace Halvesk {

Backends::Backends(const Options& /*options*/) {}

Backends::~Backends() {
    Scenes::Clear();
}

} // namespace Halvesk
