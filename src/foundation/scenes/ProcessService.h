#pragma once

#include "platform/scene/SceneService.h"

namespace Halvesk {

/// A service of which the first to wake lives for the whole process. It needs an object of its own.
template <class T>
class ProcessService : public SceneService<T> {
protected:
    /// For Awake: keeps the first one across scene loads, and removes any later one's object before it is enabled.
    bool StayForTheProcess() {
        SceneObject& object = static_cast<T*>(this)->Object();
        if (this->TryClaimInstance()) {
            Scenes::MakePersistent(object);
            return true;
        }
        object.SetActive(false);
        object.Destroy();
        return false;
    }
};

} // namespace Halvesk
