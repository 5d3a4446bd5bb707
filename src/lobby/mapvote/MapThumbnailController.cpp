/*
 * Decides whether a map's button can be pressed and keeps its collider, picture and padlock in
 * step through SetSelectable. Enabling makes a thumbnail selectable, so InitializeVotingOption has
 * to come afterwards to lock a map that is too small.
 */
#include "lobby/mapvote/MapThumbnailController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void MapThumbnailVisualsController::SetOutlineEnabled(bool enabled) {
    mapImageNotSelected->SetEnabled(!enabled);
    mapImageSelected->SetEnabled(enabled);
}

void MapThumbnailController::Enabled() {
    // Returns before subscribing, as a hidden map has no part in the vote.
    if (GameInfoCore::isReleaseBuild && !map->IsMapAvailable) {
        Object().SetActive(false);
        return;
    }
    WhileEnabled(MapVotingController::OnStopVoting, &MapThumbnailController::DisableCollider);
    SetSelectable(true);
}

void MapThumbnailController::Start() {
    const bool isInMainMenu = Scenes::Active().Name() == ToText(MapNames::MainMenu);
    mapThumbnailDescription->Object().SetActive(isInMainMenu);
    mapVoteCount->Object().SetActive(!isInMainMenu);
}

void MapThumbnailController::InitializeVotingOption() {
    // A map for 4 players is locked when 5 are in the room, and open when 4 are.
    SetSelectable(map->MaximumNumberOfPlayersAllowed >= std::ssize(Network::Players()));
}

// When voting stops, only presses end; the picture and padlock stay as they were.
void MapThumbnailController::DisableCollider() {
    buttonCollider->SetEnabled(false);
}

void MapThumbnailController::SetSelectable(bool isSelectable) {
    buttonCollider->SetEnabled(isSelectable);
    mapThumbnailVisualsController->SetOutlineEnabled(isSelectable);
    mapThumbnailVisualsController->SetLock(!isSelectable);
}

} // namespace Halvesk
