#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class Collider;
class Image;
class Text;
struct Map;

/// One row of the room browser.
class ServerListElement : public Component {
public:
    // Written by the browser.
    /// The room's place in the list.
    int index = 0;
    /// As the server knows it; the label holds it escaped.
    std::string roomName;
    /// None if the room plays a map that this game does not have.
    const Map* MapInfo = nullptr;

    // Set by the template.
    Color oddColor;
    Color evenColor;
    Ref<Image> background;
    Ref<Text> serverName;
    Ref<Text> currentPlayers;
    Ref<Text> maxPlayers;
    Ref<Text> Join;
    /// May be absent.
    Ref<Text> JoinOverlay;
    Ref<Text> state;
    Ref<Text> gameType;
    Ref<Image> mapImage;
    /// Its object's parent holds the whole button.
    Ref<Collider> joinButtonCollider;
    Ref<Image> joinButtonImage;
    Ref<SceneObject> padlock;
    Ref<Image> ShootingSpeedImage;

    const std::string& RoomName() const { return roomName; }
};

} // namespace Halvesk
