#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

/// The players' arrow, which sticks in a team-mate.
Template ArrowTemplate();
/// The deathmatch's arrow, which kills a rival.
Template DeathMatchArrowTemplate();
/// The orc archers' arrow, which kills a player.
Template EnemyArrowTemplate();

/// The ballista's bolt, which flies and strikes as an arrow does.
Template BallistaBoltTemplate();

/// The cap on the arrows that lie about, for a scene in which bows are shot.
void AddArrowsRemover(SceneObject& parent);

} // namespace Halvesk
