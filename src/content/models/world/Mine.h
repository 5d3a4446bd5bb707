#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"
#include "platform/math/Random.h"

namespace Halvesk {

// What the dwarves built under the mountain. Each stands on the site's origin.

/// The ore and the crystals that shine in a mine.
constexpr Color MineGold = Color::Hex(0xF2B43A);
constexpr Color MineGem = Color::Hex(0x48D8C8);
/// Grey stone, dark timber and gold: how the dwarves build.
constexpr BuildingStyle DwarvenStyle{.stone = Color::Hex(0x7A706A),
                                     .dressedStone = Color::Hex(0x968A7E),
                                     .timber = Color::Hex(0x5A3C26),
                                     .planks = Color::Hex(0x92683E),
                                     .roof = Color::Hex(0x4A3A32),
                                     .banner = Color::Hex(0x8A5A1E),
                                     .ornament = MineGold};

/// A square tower of posts, beams and braces with a ladder on its back, under a round deck `height` above the origin.
void BuildScaffold(const Site& site, const BuildingStyle& style, float radius, float height);
/// A track of two rails on sleepers through ground points in order, each of which it lies on.
void BuildRails(const Site& world, const std::vector<Vector3>& points);
/// A tub of iron-bound planks on four wheels, running along Z, heaped with ore of that colour.
void BuildOreCart(const Site& site, const Color& ore);
/// A frame of two posts and a lintel across X, `width` wide, that props up a gallery's roof.
void BuildMineFrame(const Site& site, const BuildingStyle& style, float width, float height);
/// A tunnel mouth in a rock face that faces +Z: a dark hole in a frame, with a torch on each side.
void BuildTunnelMouth(const Site& site, const BuildingStyle& style);
/// A torch on a post as high as a dwarf can reach.
void BuildMineTorch(const Site& site, const BuildingStyle& style);
/// Rock cones rising from the floor, the highest about `height`.
void BuildStalagmites(const Site& site, const Color& rock, float height, RandomSource& random);
/// A cluster of shining crystals about 2 across.
void BuildCrystals(const Site& site, const Color& color, RandomSource& random);
/// The roof of a cavern, seen from below: a ragged dome from `springing` at `radius` up to `crown` in the middle.
void BuildCavernVault(const MeshBuilder& rock, float radius, float springing, float crown, const Color& color,
                      RandomSource& random);

} // namespace Halvesk
