#pragma once

#include "platform/animation/NameHash.h"

#include <array>

/// The parameters by which the game steers a humanoid's animator, and those of an archer's bow.
namespace Halvesk::HumanoidParameters {

// Flags.
inline constexpr int hit = HashOfName("isHit");
inline constexpr int running = HashOfName("isRunning");
inline constexpr int walking = HashOfName("isWalking");
inline constexpr int throwing = HashOfName("isThrowing");
inline constexpr int gettingWeapon = HashOfName("isGettingWeapon");
inline constexpr int dead = HashOfName("isDead");
inline constexpr int dieOnBack = HashOfName("shouldDieOnBack");
inline constexpr int idling = HashOfName("isIdling");
inline constexpr int bowCharge = HashOfName("Charge");
inline constexpr int bowShoot = HashOfName("Shoot");

// Triggers.
inline constexpr int shootArrow = HashOfName("ShootArrow");
inline constexpr std::array attackAnims{HashOfName("Attack1"), HashOfName("Attack2"), HashOfName("Attack3")};
inline constexpr std::array provokeAnims{HashOfName("GivingOrder"), HashOfName("Taunt"), HashOfName("ChestHitting")};
inline constexpr std::array celebratingAnimatorHashes{HashOfName("Celebrating1"), HashOfName("Celebrating2"),
                                                      HashOfName("Celebrating3"), HashOfName("Celebrating4"),
                                                      HashOfName("Celebrating5")};

/// A factor on the pace of the celebrations.
inline constexpr int celebratingSpeedAnimatorHash = HashOfName("CelebratingSpeed");

/// The layer of the flinch, and the state in which it does nothing.
inline constexpr int hitLayer = 1;
inline constexpr int notHit = HashOfName("New State");

} // namespace Halvesk::HumanoidParameters
