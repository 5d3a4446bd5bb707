#pragma once

#include "foundation/quality/ISettable.h"
#include "ui/menu/IMapChooser.h"
#include "ui/menu/MainMenuWindowController.h"

#include <vector>

namespace Halvesk {

class SingleplayerRoomCreator;

/// The choice of a map, for a single-player match or for a new room.
class ChooseLocationWindowController : public MainMenuWindowController, public IMapChooser {
public:
    // Set by the scene.
    Ref<SingleplayerRoomCreator> singleplayerRoomCreator;
    /// The first is the default.
    std::vector<Ref<MapThumbnailController>> mapThumbnailsControllers;

    void SetReferences(WindowType back) { backWindowType = back; }
    /// Makes that map the current one; without a thumbnail, the default.
    void ChooseMap(MapThumbnailController* chosenMap) override;

    void OnBack() { SwitchTo(backWindowType); }
    void OnStart();
    void OnCreate();

private:
    void Enabled() override;
    void Start() override { ChooseMap(nullptr); }

    WindowType backWindowType = WindowType::Menu;
    Ref<MapThumbnailController> choice;
    Routine RestoreChoice();
};

/// Tells the two map choices where their back buttons lead.
class ChooseLocationWindowControllerReferenceSetter : public Component, public ISettable {
public:
    // Set by the scene.
    Ref<ChooseLocationWindowController> singleplayerChooseLocationWindowController;
    Ref<ChooseLocationWindowController> multiplayerChooseLocationWindowController;

    void SetReferences() override;
};

} // namespace Halvesk
