/*
 * Named compile-time colours, shared by the model and effect code so that one edit here recolours
 * each thing that uses the name. They are constexpr because other constants are built from them,
 * such as the flame gradient of the particle presets, and inline so that many source files can
 * include them.
 */
#pragma once

#include "platform/math/Color.h"

/// The colours that the whole world is painted with. Vary them with Color::Shaded before adding another.
namespace Halvesk::Palette {

// Used for the shafts of the plain and the finer arrow and for the fins of the ballista bolt, so a
// change shows on all three.
inline constexpr Color PaleWood = Color::Hex(0xCFA56A);
inline constexpr Color Wood = Color::Hex(0x9A6A3E);
inline constexpr Color DarkWood = Color::Hex(0x5E3D28);
inline constexpr Color Bark = Color::Hex(0x6F5039);
inline constexpr Color Rope = Color::Hex(0xC9B083);
inline constexpr Color Straw = Color::Hex(0xDDB85C);
inline constexpr Color Leather = Color::Hex(0x8A5230);
inline constexpr Color DarkLeather = Color::Hex(0x4C3024);
inline constexpr Color Fur = Color::Hex(0x7C6A58);
inline constexpr Color Bone = Color::Hex(0xEFE5C8);
inline constexpr Color Linen = Color::Hex(0xEADFC4);
inline constexpr Color Parchment = Color::Hex(0xF3E3B8);
inline constexpr Color Charcoal = Color::Hex(0x2A2628);

inline constexpr Color PaleStone = Color::Hex(0xD6CDB8);
inline constexpr Color Stone = Color::Hex(0xA09C94);
inline constexpr Color DarkStone = Color::Hex(0x6A6A70);
inline constexpr Color Slate = Color::Hex(0x4E6082);
inline constexpr Color RoofTile = Color::Hex(0xB5533A);

inline constexpr Color Steel = Color::Hex(0xBCC5CE);
inline constexpr Color Iron = Color::Hex(0x737A84);
inline constexpr Color DarkIron = Color::Hex(0x43464E);
inline constexpr Color Rust = Color::Hex(0x94512E);
inline constexpr Color Bronze = Color::Hex(0xB97E3C);
inline constexpr Color Gold = Color::Hex(0xF0BE42);

inline constexpr Color Grass = Color::Hex(0x7FA648);
inline constexpr Color Leaf = Color::Hex(0x5E9640);
inline constexpr Color Pine = Color::Hex(0x35694A);
inline constexpr Color Amber = Color::Hex(0xE59A32);
inline constexpr Color Earth = Color::Hex(0x8C6844);
inline constexpr Color Sand = Color::Hex(0xD2B47E);
inline constexpr Color Water = Color::Hex(0x3A94A8);
inline constexpr Color Snow = Color::Hex(0xF2F6FA);

inline constexpr Color Skin = Color::Hex(0xE2AC86);
inline constexpr Color OrcSkin = Color::Hex(0x5F8A3A);
inline constexpr Color TrollSkin = Color::Hex(0x74868C);
inline constexpr Color Blood = Color::Hex(0x8E1616);

inline constexpr Color Red = Color::Hex(0xB8322C);
inline constexpr Color Blue = Color::Hex(0x2F5FAE);
inline constexpr Color Green = Color::Hex(0x2F8250);
inline constexpr Color Teal = Color::Hex(0x2E8C88);
inline constexpr Color Purple = Color::Hex(0x6C3C98);

// Flame and Fire follow each other in the gradients of both the fire and the fireball, so they
// should stay distinct enough to read as cooling.
inline constexpr Color Flame = Color::Hex(0xFFD060);
inline constexpr Color Fire = Color::Hex(0xFF7A1E);
inline constexpr Color Ice = Color::Hex(0x9EDCFA);
inline constexpr Color DarkMagic = Color::Hex(0x9A46E6);
// Particles has functions called Fire and Smoke too. Code inside that namespace must write the
// `Palette::` prefix, or it would find the function instead of the colour.
inline constexpr Color Smoke = Color::Hex(0x57524E);

} // namespace Halvesk::Palette
