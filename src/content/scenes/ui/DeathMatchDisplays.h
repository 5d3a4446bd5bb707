#pragma once

#include "content/scenes/DeathMatchMapLayout.h"
#include "platform/scene/Scene.h"

namespace Halvesk {

/// The deathmatch's menu at the waiting area: the pause window with start, continue, settings and quit, and the
/// notice for those who wait for the host; the big scoreboard with the time left; the countdown to the start and to
/// the map vote. They stand where the layout puts them, each as large as its distance from the waiting area asks,
/// and then follow the player from platform to platform as one.
///
/// Add it once the match services and the deathmatch clock are in the scene: it hands the clock its texts, and the
/// quit confirmation leaves through the match's controller.
void AddDeathMatchDisplays(Scene& scene, const DeathMatchMapLayout& layout);

} // namespace Halvesk
