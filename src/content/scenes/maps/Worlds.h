#pragma once

#include "content/scenes/DeathMatchMapLayout.h"
#include "content/scenes/world/WorldBuilder.h"

namespace Halvesk {

/// A finished place for a deathmatch: where the players stand, and what there is to see.
struct DeathMatchWorld {
    DeathMatchMapLayout layout;
    Scenery scenery;
};

// Each is built when it is first asked for.

/// A woodland town in golden light. The orcs come out of the forest and over three bridges.
const World& ElvenTownWorld();
/// The water mill in the pool below the town's waterfall, in the level scene, whose arrows turn its wheel.
void AddElvenTownWaterMill(Scene& scene, const WaveMapLayout& layout);
/// A castle above a mountain valley. The orcs climb to it from a village by the lake.
const World& HumanCastleWorld();
/// A last stronghold on a crag at dusk. The enemy climbs the face by switchbacks and goat paths; dragons come over it.
const World& TheLastStrongholdWorld();
/// A farming village behind a low wall, among fields, a watermill and a windmill under a broad sky.
const World& HumanVillageWorld();
/// A ruined temple city of pale stone in a jungle gorge, under a hazy noon.
const World& AncientTempleWorld();
/// A snowed pass under a cold, clear morning, with a hold across it, pines, and a frozen lake and waterfall.
const World& WinterMountainsWorld();
/// A walled harbour town on a cliff above a bay. The enemy lands on the quays below, and comes by the coast road.
const World& BayWorld();
/// A stone castle on a lake, over a moat and a drawbridge. The orcs come round the shore and along the fields.
const World& CastleWorld();
/// A dark village under a purple night, among dead trees, lanterns and mist. The undead come down its lanes.
const World& DarkVillageWorld();
/// A market town of timber and plaster on a river, in the rain. The enemy comes over the fields and along the bank.
const World& TownWorld();
/// An archers' camp at dusk, around the main menu.
const World& MenuWorld();
/// The field of a tournament at noon, with its pavilions, stands and targets, and the castle that holds it.
const World& TournamentGroundsWorld();

/// A ruined fort on a hill, in the warm light of the evening.
const DeathMatchWorld& DeathMatchMapWorld();
/// A snowed pass between two ridges, around a frozen lake among pines.
const DeathMatchWorld& WinterDeathMatchWorld();
/// A dwarven cavern of scaffolds, rails and ore carts, lit by torches.
const DeathMatchWorld& DwarfMineDeathMatchWorld();

} // namespace Halvesk
