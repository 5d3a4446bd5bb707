#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Calls the methods of objects that are not components in every frame, until the level ends.
class UpdateCaller : public Component {
public:
    /// The owner is any Referable.
    template <class Owner>
    static void AddUpdateCallback(Owner* owner, void (Owner::*updateMethod)()) {
        Host().updateCallback.Add(owner, updateMethod);
    }

    template <class Owner>
    static void RemoveUpdateCallback(Owner* owner, void (Owner::*updateMethod)()) {
        if (instance) {
            instance->updateCallback.Remove(owner, updateMethod);
        }
    }

private:
    void Update() override { updateCallback(); }

    static UpdateCaller& Host();

    static inline Ref<UpdateCaller> instance;

    Event<> updateCallback;
};

} // namespace Halvesk
