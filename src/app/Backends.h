#pragma once

#include "app/Options.h"
#include "backends/freetype/SystemFonts.h"

#include <memory>

namespace Halvesk {

class PhysicsWorld;

/// Puts a library behind each platform interface that needs no window, headset, sound card or server, and takes
/// them away again. The game, the driver and the tests all stand on these.
class Backends {
public:
    explicit Backends(const Options& options = {});
    Backends(const Backends&) = delete;
    Backends& operator=(const Backends&) = delete;
    ~Backends();

private:
    SystemFonts fonts;
    std::unique_ptr<PhysicsWorld> physics;
};

} // namespace Halvesk
