#pragma once

namespace Halvesk {

/// The kinds of damage, as flags. A record carries one kind; a handler holds a mask of several.
enum class KillType {
    Arrow = 1,
    FreezingArrow = 2,
    CatapultRock = 4,
    Freeze = 8,
    Simple = 16,
    Bullet = 32,
    Grenade = 64,
    Sinking = 128,
    Axe = 256,
    FireBall = 512,
};

constexpr KillType operator|(KillType a, KillType b) {
    return static_cast<KillType>(static_cast<int>(a) | static_cast<int>(b));
}

/// True when every bit of `kind` is in `mask`. The empty kind lies inside every mask.
constexpr bool IsInsideMask(KillType kind, KillType mask) {
    return (kind | mask) == mask;
}

} // namespace Halvesk
