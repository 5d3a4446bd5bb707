#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Collider;
class Image;
class Text;
struct Map;

/// The two looks of a map's picture, and its padlock.
class MapThumbnailVisualsController : public Component {
public:
    // Set by the template.
    Ref<Image> mapImageNotSelected;
    Ref<Image> mapImageSelected;
    Ref<SceneObject> lockImage;

    void SetOutlineEnabled(bool enabled);
    void SetLock(bool isLocked) { lockImage->SetActive(isLocked); }
};

/// The button that stands for one map: a choice in the main menu, an option of the vote after a match.
class MapThumbnailController : public Component {
public:
    // Set by the template.
    const Halvesk::Map* map = nullptr;
    Ref<MapThumbnailVisualsController> mapThumbnailVisualsController;
    Ref<Collider> buttonCollider;
    Ref<Text> mapVoteCount;
    Ref<Text> mapThumbnailDescription;

    const Halvesk::Map* Map() const { return map; }
    Ref<Text> MapVoteCount() const { return mapVoteCount; }

    void InitializeChooseOption(bool enabled) { ToggleThumbnailVisuals(enabled); }
    void ToggleThumbnailVisuals(bool enabled) { mapThumbnailVisualsController->SetOutlineEnabled(enabled); }
    /// Locks a map that cannot take all the players of the room.
    void InitializeVotingOption();
    void DisableCollider();

private:
    void Enabled() override;
    void Start() override;

    void SetSelectable(bool isSelectable);
};

} // namespace Halvesk
