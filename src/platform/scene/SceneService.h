#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace Halvesk {

/// Logs an error that names the class and the scene, and destroys the component.
void RejectSecondInstance(Component& duplicate);

/// Gives a component of which the loaded scenes hold one its `Instance()`:
/// `class GateController : public Component, public SceneService<GateController>`.
template <class T>
class SceneService {
public:
    /// Searches the loaded scenes while none is known; empty if they hold none.
    static Ref<T> Instance() {
        if (!instance) {
            instance = Scenes::Find<T>();
        }
        return instance;
    }

protected:
    /// Makes this the instance, unless another one is.
    bool TryClaimInstance() {
        if (!instance) {
            instance = static_cast<T*>(this);
        }
        return instance == static_cast<T*>(this);
    }

    /// For Awake: like TryClaimInstance, but a second instance logs an error and destroys itself.
    bool ClaimInstance() {
        const bool isOnly = TryClaimInstance();
        if (!isOnly) {
            RejectSecondInstance(static_cast<T&>(*this));
        }
        return isOnly;
    }

private:
    static inline Ref<T> instance;
};

} // namespace Halvesk
