#pragma once

#include "archery/spells/Spells.h"
#include "foundation/game/InitGameInfo.h"
#include "platform/scene/Scene.h"

namespace Halvesk {

// What both the loading scene and the main menu start up.

InitGameInfo& AddInitGameInfo(SceneObject& object);
Spells& AddSpellRegistry(Scene& scene);

} // namespace Halvesk
