#pragma once

#include "content/models/world/BuildingStyle.h"
#include "content/models/world/Site.h"

namespace Halvesk {

/// A half-timbered house with a chimney, whose gable and door face +Z. It is about 10 wide and 13 long.
void BuildHouse(const Site& site, const BuildingStyle& style, int storeys);
/// A round house under a spire, each storey narrower than the one below. It is about 11 wide.
void BuildRoundHouse(const Site& site, const BuildingStyle& style, int storeys);
void BuildWindmill(const Site& site, const BuildingStyle& style);
/// A striped round tent.
void BuildTent(const Site& site, const Color& color, const Color& stripe);
/// A counter with wares under a striped awning.
void BuildMarketStall(const Site& site, const Color& stripe);
/// A narrow town house of timber and plaster on a stone shop front, its gable to the street at +Z and each storey
/// jutting over the one below. It is about 8 wide and 11 deep.
void BuildTownHouse(const Site& site, const BuildingStyle& style, int storeys);
/// A market hall: a timbered upper storey on open arches of stone, under a hipped roof with a bell turret. It is about
/// 14 wide and 20 long, along Z.
void BuildMarketHall(const Site& site, const BuildingStyle& style);

} // namespace Halvesk
