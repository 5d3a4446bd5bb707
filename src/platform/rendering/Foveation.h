#pragma once

#include "platform/system/GameState.h"

#include <cstdint>

namespace Halvesk {

enum class FoveationLevel : std::uint8_t { None, Low, Medium, High };

struct FoveationWish {
    /// The most that the rims give up.
    FoveationLevel level = FoveationLevel::None;
    /// The runtime lowers the level, down to none, while the frames keep their time, and raises it again up to
    /// `level` when they fall behind.
    bool isDynamic = false;

    bool operator==(const FoveationWish&) const = default;
};

/// How much detail a headset may take from the rims of each eye's view, where the lens blurs it anyway. Only a
/// headset whose runtime can draw that way follows it; the window and the desktop always draw every pixel.
struct Foveation {
    using Level = FoveationLevel;
    using Wanted = FoveationWish;

    static const Wanted& Current() { return wanted; }
    static void Set(Wanted newWanted) { wanted = newWanted; }

private:
    static inline Wanted wanted;
    static inline const auto kept = GameState::Initial(wanted);
};

} // namespace Halvesk
