#pragma once

#include "content/scenes/DeathMatchMapLayout.h"
#include "platform/scene/Scene.h"

namespace Halvesk {

/// The deathmatch's menu and boards at the waiting area: the pause window with start, continue, settings and quit,
/// the notice for those who wait for the host and the standings; the big scoreboard with the time left; the countdown
/// to the start and to the map vote. Each stands where the layout puts it, as large as its distance from the waiting
/// area asks. The pause window then follows its player from platform to platform, and repeats the time and the
/// countdown for him.
///
/// Add it once the match services and the deathmatch clock are in the scene: it hands the clock its texts, and the
/// quit confirmation leaves through the match's controller.
void AddDeathMatchDisplays(Scene& scene, const DeathMatchMapLayout& layout);

} // namespace Halvesk
