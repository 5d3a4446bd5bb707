#pragma once

namespace Halvesk {

class Scene;

/// The main menu's camp, for a player who stands at the origin while the game starts.
void AddLoadingSurroundings(Scene& scene);

} // namespace Halvesk
