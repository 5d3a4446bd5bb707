#pragma once

#include "content/windows/Area.h"

#include <vector>

namespace Halvesk {

class TournamentTopPlayerSpot;

/// The two boards that rank a tournament's players: the hall's, of a tournament under way, which also counts every
/// player's kills and deaths over all its rounds; and the main menu's, of the last tournament's finalists, in larger
/// type on plates.
enum class StandingsBoard { Hall, MainMenu };

/// The column titles, cut off the top of the area.
void AddStandingsHeader(Area& rows, StandingsBoard board);
/// One player's row across the line, its marks and medals hidden until a player fills it.
TournamentTopPlayerSpot& AddStandingsRow(const Area& line, StandingsBoard board);
/// The header and that many rows, filling the area.
std::vector<Ref<TournamentTopPlayerSpot>> AddStandingsRows(Area rows, StandingsBoard board, int count, float gap);

} // namespace Halvesk
