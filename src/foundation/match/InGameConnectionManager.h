#pragma once

namespace Halvesk {

/// For a master that is about to leave.
class InGameConnectionManager {
public:
    /// Hands the role to the next player, and sends that off at once.
    static void ChangeMasterToNext();
};

} // namespace Halvesk
