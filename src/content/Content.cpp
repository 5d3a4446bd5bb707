/*
 * Chooses the build, gives the network its player templates, registers the scenes by name and sets
 * up which layers collide. The build comes first, so one that cannot be read throws before
 * anything is registered. Scenes are handed over as functions, and none is built here.
 */
#include "content/Content.h"

#include "content/Builds.h"
#include "content/CollisionMatrix.h"
#include "content/scenes/TournamentScene.h"
#include "content/scenes/maps/MapScenes.h"
#include "content/scenes/menu/MainMenuScene.h"
#include "content/scenes/startup/Startup.h"
#include "content/templates/NetworkedTemplates.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"

namespace Halvesk {

void RegisterContent(const char* buildName) {
    ChooseBuild(buildName);
    Network::Settings().playerTemplates = PlayerTemplateNames();
    Scenes::Register(FirstScene, BuildLoadingScene);
    Scenes::Register("MainMenu", BuildMainMenuScene);
    Scenes::Register("TournamentMenu", BuildTournamentMenu);
    Scenes::Register(TournamentBotScene, BuildTournamentBotScene);
    Scenes::Register(TournamentWebTestersScene, BuildTournamentWebTestersScene);
    SetUpCollisionMatrix();
    RegisterMapScenes();
}

} // namespace Halvesk
