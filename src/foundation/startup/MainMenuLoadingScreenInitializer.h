#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class InitGameInfo;
class PlayerProgressionLoader;
class Spells;

/// The start-up steps of the loading scene, which run once the store is ready.
class MainMenuLoadingScreenInitializer : public Component {
public:
    Ref<InitGameInfo> initGameInfo;
    Ref<PlayerProgressionLoader> playerProgressionLoader;
    Ref<Spells> spells;
    /// Says that the game is connecting to a destination.
    Ref<SceneObject> initCanvas;

    void RunInitialization();
    void EnableInitCanvas() { initCanvas->SetActive(true); }
};

} // namespace Halvesk
