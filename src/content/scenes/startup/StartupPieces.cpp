/*
 * Adds the game info wired to the build's settings, and the spell registry on an object of its
 * own.
 */
#include "content/scenes/startup/StartupPieces.h"

#include "content/Builds.h"

namespace Halvesk {

InitGameInfo& AddInitGameInfo(SceneObject& object) {
    auto& init = object.Add<InitGameInfo>();
    init._projectSettingsSetter = &BuildSettings();
    return init;
}

Spells& AddSpellRegistry(Scene& scene) {
    return scene.Add("Spells").Add<Spells>();
}

} // namespace Halvesk
