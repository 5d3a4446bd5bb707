#pragma once

#include "platform/network/INetworkPool.h"
#include "platform/network/NetworkView.h"
#include "platform/network/protocol/Messages.h"
#include "platform/scene/Scenes.h"

namespace Halvesk {

class NetworkClient;

/// The live views of this client by id: it numbers them, and creates, hands over and removes their objects.
class ObjectRegistry {
public:
    struct Entry {
        int id = 0;
        /// Empty once its scene has gone.
        Ref<NetworkView> view;
    };

    explicit ObjectRegistry(NetworkClient& client) : client(client) {}

    Ref<INetworkPool> pool;

    /// In ascending order.
    const std::vector<Entry>& Entries() const { return entries; }
    Ref<NetworkView> Find(int viewId) const;
    /// Whether the stamp is that of the view's owner.
    static bool IsFromOwner(const NetworkView& view, const Wire::Stamp& stamp);

    void NumberScene(const Scene& scene, LoadMode mode);
    Ref<SceneObject> Instantiate(std::string_view templateName, const Pose& pose, bool isRoomObject);
    void Destroy(SceneObject& object);
    bool Transfer(NetworkView& view, int actor);

    /// These change this client's copies only.
    void RemoveObjectsOf(int actor);
    void ReturnRoomObjectsOf(int actor);
    void ForgetLastRoom();

    bool HandleInRoom(const Wire::Create& message);
    bool HandleInRoom(const Wire::Destroy& message);
    bool HandleInRoom(const Wire::Transfer& message);
    bool HandleInRoom(const Wire::RemoveObjects& message);

private:
    /// The first view of an inactive copy; empty, and logged, if there is none.
    Ref<NetworkView> TakeFromPool(std::string_view templateName, const Pose& pose);
    /// The first of that many free ids in the actor's range, going round; 0 if there are none.
    int AllocateIds(int actor, int count);
    void Activate(NetworkView& first, const Wire::Create& creation);
    void Remove(NetworkView& view);

    void Register(NetworkView& view, int id);
    void Unregister(NetworkView& view);
    void SetOwner(NetworkView& view, int actor);

    NetworkClient& client;
    std::vector<Entry> entries;
    int nextOffset = 1;
};

} // namespace Halvesk
