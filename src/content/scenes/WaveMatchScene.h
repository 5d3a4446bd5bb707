#pragma once

#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/enemies/EnemyPieces.h"

#include <functional>

namespace Halvesk {

class SceneObject;
class VotedPauseController;

/// What a wave map does differently from the others.
struct WaveMatchVariant {
    /// The spawners that send the enemies in at the entrances.
    SpawnController& (*addSpawners)(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances,
                                    const std::vector<Ref<RoutePoint>>& airEntrances) = AddSiegeSpawners;
    /// Adds what the map has besides, before the players arrive.
    std::function<void(Scene& scene, const WaveMapLayout& layout)> addMore;
};

/// Everything that wave maps share: the rules, the enemies' ways, the gate, the players' platforms and the menus.
/// What there is to see comes from the map's environment scenes.
void BuildWaveMatch(Scene& scene, const WaveMapLayout& layout, const WaveMatchVariant& variant = {});

/// The co-op match's pausing, alone or by a vote, with what is hidden meanwhile.
VotedPauseController& AddCoopPausing(Scene& scene, SceneObject& hiddenWhilePaused);

} // namespace Halvesk
