#pragma once

#include "content/models/Palette.h"

namespace Halvesk {

/// What makes the buildings of one people look alike.
struct BuildingStyle {
    Color stone = Palette::Stone;
    /// Of copings, arches and sills.
    Color dressedStone = Palette::PaleStone;
    Color plaster = Palette::Linen;
    Color timber = Palette::DarkWood;
    Color planks = Palette::Wood;
    Color roof = Palette::Slate;
    Color banner = Palette::Red;
    Color ornament = Palette::Gold;
    /// Of the crowns above tree lookouts.
    Color leaves = Palette::Leaf;
    /// Sweeping roofs, pointed battlements and lanterns, instead of straight roofs, square battlements and torches.
    bool isGraceful = false;
};

} // namespace Halvesk
