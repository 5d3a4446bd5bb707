#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class ArcadeGameSwitcherCore;
class AutoJoiner;
class InitGameInfo;
class MainMenuTeleportsController;
class PlayerProgressionLoader;
class ReferenceSetterController;
class Spells;
class VoiceChatInitializer;
class VRDeviceDetector;

/// The start-up steps of the main menu, which run on every entry. Those that must run only once see to that themselves.
class MainMenuInitializer : public Component {
public:
    Ref<InitGameInfo> initGameInfo;
    Ref<VRDeviceDetector> vRDeviceDetector;
    Ref<ReferenceSetterController> referenceSetterController;
    Ref<MainMenuTeleportsController> mainMenuTeleportsController;
    Ref<ArcadeGameSwitcherCore> arcadeGameSwitcher;
    Ref<PlayerProgressionLoader> playerProgressionLoader;
    Ref<Spells> spells;
    Ref<VoiceChatInitializer> voiceChatInitializer;
    Ref<AutoJoiner> autoJoiner;

private:
    void Start() override;
};

} // namespace Halvesk
