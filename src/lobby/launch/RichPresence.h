#pragma once

#include <cstdint>

namespace Halvesk {

/// Tells the store where the player is, so that friends can follow. The user's id serves to log the outcome.
class RichPresence {
public:
    /// Publishes a link to the current room if it can be joined, and clears the presence otherwise.
    static void Update(std::uint64_t userId);
    static void ClearPresence(std::uint64_t userId);
};

} // namespace Halvesk
