/*
 * Small components that switch objects, sprites or prefabs when they awake or are enabled. They
 * work independently of each other and take their targets from the scene.
 */
#include "ui/menu/ContentSwitchers.h"

#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/scenes/EnviroLoader.h"
#include "lobby/browser/ServerListController.h"
#include "platform/rendering/Camera.h"
#include "platform/system/Strings.h"
#include "platform/widgets/GlyphAtlas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/windows/ObjectLists.h"

namespace Halvesk {

void SlotSelectScreen::Enabled() {
    SetAllActive(itemsToDisable, false);
}

void SlotSelectScreen::Disabled() {
    // Turns on every listed object, including one that was already hidden before this screen
    // opened.
    SetAllActive(itemsToDisable, true);
}

void PagesController::OpenPage(SceneObject& page) {
    // All pages go off before the requested one comes on, so reopening the current page switches
    // it off and on again.
    SetAllActive(pageInfos, false);
    page.SetActive(true);
}

void FastShootingLockIconSwitcher::Awake() {
    fastShootingLockImage->SetEnabled(true);
    // Read once on awaking; a later change of the room's lock does not alter the icon.
    fastShootingLockImage->sprite =
        RoomPropertiesController::IsFastShootingLocked() ? fastShootingLockedSprite : fastShootingUnlockedSprite;
}

void LobbyFastShootingLockSwitcher::Awake() {
    columnHeadersWithLock->SetActive(true);
    if (columnHeadersWithoutLock) {
        columnHeadersWithoutLock->SetActive(false);
    }
    serverListController->serverListElementPrefab = serverListElementPrefabWithLock;
}

void MenuCameraEnabler::Enabled() {
    WhileEnabled(EnviroLoader::OnEnviroLoad, &MenuCameraEnabler::EnableCamera);
}

void MenuCameraEnabler::EnableCamera() {
    camera->SetEnabled(true);
}

void CanvasChacheController::Awake() {
    // Inactive children are included because the texts of closed windows are the ones to prepare.
    for (const Ref<Text>& text : objectWithText->GetAllInChildren<Text>(Inactive::Include)) {
        const std::string plain = text->PlainText();
        // The view points into plain, which therefore has to outlive the loop. The glyph that Find
        // returns is not needed here, only its lookup ahead of time.
        for (std::string_view rest = plain; !rest.empty();) {
            GlyphAtlas::Shared().Find(text->typeface, TakeCharacter(rest));
        }
    }
}

} // namespace Halvesk
