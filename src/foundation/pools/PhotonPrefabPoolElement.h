#pragma once

#include "foundation/maps/MapNames.h"
#include "foundation/pools/PooledParts.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

/// Sits on the root of every networked template. It resets the object's parts, and keeps track of the networked
/// objects that are stuck to it, such as arrows in an orc.
class PhotonPrefabPoolElement : public NetworkedComponent {
public:
    bool IsFree = false;

    /// Marks the element as taken.
    SceneObject& GetObject();
    /// Resets every part, moves the object to the top of the level and marks it as free.
    void ResetElement();

    /// Records that the child is stuck to this object. It does not reparent it.
    void AddChild(PhotonPrefabPoolElement* child);
    /// Destroys the stuck objects that this client owns, and hides the others until their owners do.
    void DeparentPoolElementChildren();
    void DeparentPoolElement() { parentElement = nullptr; }

private:
    void Enabled() override;

    void DestroyIfSceneObject();
    void DeparentFromScene(MapNames mapName);

    PooledParts parts;
    std::vector<Ref<PhotonPrefabPoolElement>> childElements;
    Ref<PhotonPrefabPoolElement> parentElement;
};

/// Points from a part of a networked object, such as a bone, to the object's element.
class PhotonPrefabPoolElementReferenceHolder : public Component {
public:
    Ref<Halvesk::PhotonPrefabPoolElement> PhotonPrefabPoolElement;
};

} // namespace Halvesk
