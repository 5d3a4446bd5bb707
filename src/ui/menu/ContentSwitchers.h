#pragma once

#include "platform/rendering/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

class Camera;
class Image;
class ServerListController;

/// Hides other objects for as long as its own screen is shown.
class SlotSelectScreen : public Component {
public:
    std::vector<Ref<SceneObject>> itemsToDisable;

private:
    void Enabled() override;
    void Disabled() override;
};

/// Shows one page of several, and starts with the same one each time.
class PagesController : public Component {
public:
    // Set by the scene.
    std::vector<Ref<SceneObject>> pageInfos;
    Ref<SceneObject> startingPage;

    void OpenPage(SceneObject& page);

private:
    void Enabled() override { OpenPage(*startingPage); }
};

/// Shows whether the current room locks fast shooting.
class FastShootingLockIconSwitcher : public Component {
public:
    // Set by the scene.
    Ref<Image> fastShootingLockImage;
    Sprite fastShootingLockedSprite;
    Sprite fastShootingUnlockedSprite;

private:
    void Awake() override;
};

/// Gives the room list the headers and rows that have a column for the fast-shooting lock.
class LobbyFastShootingLockSwitcher : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> columnHeadersWithLock;
    /// May be absent.
    Ref<SceneObject> columnHeadersWithoutLock;
    Ref<ServerListController> serverListController;
    Template serverListElementPrefabWithLock;

private:
    void Awake() override;
};

/// Turns the menu's camera on once there is something to see.
class MenuCameraEnabler : public Component {
public:
    Ref<Camera> camera;

private:
    void Enabled() override;
    void EnableCamera();
};

/// Prepares the characters of the texts below an object while the scene loads, so that no window stalls on opening.
class CanvasChacheController : public Component {
public:
    Ref<SceneObject> objectWithText;

private:
    void Awake() override;
};

} // namespace Halvesk
