#pragma once

#include <string>

namespace Halvesk {

/// A private server is the application version with a code appended: only clients that know it meet there.
class ServerVersionController {
public:
    /// Draws a code and stores it in the settings. Release and development builds never share one.
    static void GenerateNewLocalServerCode();
    static std::string GenerateNewServerCodeForReleaseBuild();
    /// Rebuilds the version from the settings. It counts from the next connection on.
    static void UpdatePhotonAppVersion();
};

} // namespace Halvesk
