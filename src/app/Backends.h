#pragma once

namespace Halvesk {

/// Puts a library behind each platform interface that needs no window, headset, sound card or server, and takes
/// them away again. The game, the driver and the tests all stand on these.
class Backends {
public:
    Backends();
    Backends(const Backends&) = delete;
    Backends& operator=(const Backends&) = delete;
    ~Backends();
};

} // namespace Halvesk
