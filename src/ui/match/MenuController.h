#pragma once

#include "platform/input/InputAction.h"
#include "platform/scene/SceneService.h"

#include <string>
#include <vector>

namespace Halvesk {

class LevelUI;
class Text;

/// Shows and hides a group of a match's windows.
class MenuWindowsController : public Component {
public:
    // Set by the scene.
    std::vector<Ref<SceneObject>> menuWindows;
    Ref<SceneObject> menuWindowsParent;

    bool IsMenuVisible() const { return menuWindowsParent->IsActive(); }
    void ShowWindows() { menuWindowsParent->SetActive(true); }
    /// Their parent stays active.
    void HideWindows();
};

/// A match menu that needs no window system: a start button for the host, and the result of an escort.
class MenuController : public Component, public SceneService<MenuController> {
public:
    static constexpr const char* cartDeliveredText = "Cart successfully delivered!";
    static constexpr const char* cartDestroyedText = "Cart destroyed!";

    // Set by the scene.
    /// Whether the two inputs open and close the menu.
    bool inputEnabled = false;
    Ref<SceneObject> menuGameObject;
    Ref<SceneObject> startButton;
    Ref<SceneObject> continueButton;
    Ref<SceneObject> waitingForHostToStartTheGameText;
    Ref<Text> infoText;
    std::vector<Ref<SceneObject>> windows;
    Ref<SceneObject> mainWindow;
    Ref<LevelUI> levelUI;
    Ref<InputAction> leftInteractionInput;
    Ref<InputAction> rightInteractionInput;

    bool IsMenuOpened() const { return menuGameObject->IsActive(); }
    /// Both also switch the local player's hands between controllers and bow.
    void ShowMenu();
    void HideMenu();

    void SetMasterStartMenu() { ShowStart(true); }
    void SetNonMasterStartMenu() { ShowStart(false); }
    void SwitchToDuringGameMenu();
    void ShowDeathMenu(const std::string& deathInfo);
    void ShowCartDeliveredMenu();
    void ShowCartDestroyedMenu();
    void SetLevelUI();

private:
    void Awake() override { TryClaimInstance(); }
    void Enabled() override;

    void TryToggleMenu();
    void ShowStart(bool isMaster);
};

} // namespace Halvesk
