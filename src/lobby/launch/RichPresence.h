#pragma once

#include "platform/system/GameState.h"

#include <cstdint>

namespace Halvesk {

/// Tells the store where the player is, so that friends can follow.
class RichPresence {
public:
    /// 0 until it is known.
    static inline std::uint64_t LoggedInUserID = 0;
    static inline const auto kept = GameState::Initial(LoggedInUserID);

    /// Publishes a link to the current room if it can be joined, and clears the presence otherwise.
    static void Update();
    static void ClearPresence();
};

} // namespace Halvesk
