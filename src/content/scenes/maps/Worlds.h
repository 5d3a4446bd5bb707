#pragma once

#include "content/scenes/world/WorldBuilder.h"

namespace Halvesk {

// Each is built when it is first asked for.

/// A woodland town in golden light. The orcs come out of the forest and over three bridges.
const World& ElvenTownWorld();
/// A castle above a mountain valley. The orcs climb to it from a village by the lake.
const World& HumanCastleWorld();
/// An archers' camp at dusk, around the main menu.
const World& MenuWorld();

} // namespace Halvesk
