#pragma once

namespace Halvesk {

struct MainMenuAnchors;

/// In a tournament build, the boards of the main platform that lead into tournaments: when the next one starts, the
/// way in through the disclaimer, the way back into a running one, and the best archers of the last. Call it after
/// the lobby's windows are listed.
void AddTournamentEntry(const MainMenuAnchors& menu);

} // namespace Halvesk
