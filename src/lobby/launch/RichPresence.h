#pragma once

#include <cstdint>

namespace Halvesk {

/// Tells the store where the player is, so that friends can follow.
class RichPresence {
public:
    /// 0 until it is known.
    static inline std::uint64_t LoggedInUserID = 0;

    /// Publishes a link to the current room if it can be joined, and clears the presence otherwise.
    static void Update();
    static void ClearPresence();
};

} // namespace Halvesk
