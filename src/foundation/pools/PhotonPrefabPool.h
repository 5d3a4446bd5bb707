#pragma once

#include "platform/network/INetworkPool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <map>
#include <string>
#include <vector>

namespace Halvesk {

class PhotonPrefabPoolElement;

/// Every networked template. A template's name is its id on the network.
struct PrefabsContainerScriptableObject {
    std::vector<Template> Prefabs;
};

/// The pool through which a scene's networked objects are made and removed. It grows by one copy whenever all
/// copies of a template are in use. A new copy is reset before it first wakes.
class PhotonPrefabPool : public Component, public INetworkPool {
public:
    const PrefabsContainerScriptableObject* container = nullptr;

    Ref<SceneObject> Instantiate(std::string_view prefabId, const Vector3& position,
                                 const Quaternion& rotation) override;
    void Destroy(SceneObject& object) override;

private:
    struct PhotonPrefabPoolSubgroupInfo {
        Template originalElement;
        /// In the order they were made.
        std::vector<Ref<PhotonPrefabPoolElement>> elements;
    };

    void Awake() override;

    SceneObject& TakeFreeCopy(std::string_view prefabId);
    PhotonPrefabPoolSubgroupInfo& CreatePoolSubgroup(std::string_view prefabId);
    static PhotonPrefabPoolElement& AddNewElementToPool(PhotonPrefabPoolSubgroupInfo& subgroup);

    std::map<std::string, PhotonPrefabPoolSubgroupInfo, std::less<>> poolSubgroups;
};

/// Releases what is stuck to a networked object before that is removed.
class PhotonPoolElementDeparenter : public Component {
    void Awake() override;
    void ReleaseChildren(SceneObject& removed);
};

} // namespace Halvesk
