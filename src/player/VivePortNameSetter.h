#pragma once

#include <string>

namespace Halvesk {

/// Sets the player's chosen name everywhere it is used.
class VivePortNameSetter {
public:
    static void SetVivePortName(const std::string& nameToSet);
    static bool IsItDuringGame();
};

} // namespace Halvesk
