#include "app/Backends.h"

#include "platform/scene/Scenes.h"

namespace Halvesk {

Backends::Backends() {}

Backends::~Backends() {
    Scenes::Clear();
}

} // namespace Halvesk
