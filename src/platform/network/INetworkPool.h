#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

/// Makes and takes back this client's copies of networked objects, whoever created them. See Network::SetPool.
class INetworkPool {
public:
    virtual ~INetworkPool() = default;

    /// An inactive copy at that world pose, or nothing. Its views get their ids and owner, and then it is activated.
    virtual Ref<SceneObject> Instantiate(std::string_view templateName, const Vector3& position,
                                         const Quaternion& rotation) = 0;
    /// The object is already inactive.
    virtual void Destroy(SceneObject& object) = 0;
};

} // namespace Halvesk
