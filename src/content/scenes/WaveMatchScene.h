#pragma once

#include "content/scenes/WaveMapLayout.h"

namespace Halvesk {

class Scene;
class SceneObject;
class VotedPauseController;

/// Everything that wave maps share: the rules, the enemies' ways, the gate, the players' platforms and the menus.
/// What there is to see comes from the map's environment scenes.
void BuildWaveMatch(Scene& scene, const WaveMapLayout& layout);

/// The co-op match's pausing, alone or by a vote, with what is hidden meanwhile.
VotedPauseController& AddCoopPausing(Scene& scene, SceneObject& hiddenWhilePaused);

} // namespace Halvesk
