#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class PhotonPrefabPoolElement;

/// Marks a child of a pooled object that has a network view of its own.
class ChildOfPoolElement : public Component, public ISettable {
public:
    void SetReferences() override;
    /// Switches the enclosing object off, then gives this one the activity it has in the template.
    void SetDefaultActivityState();

private:
    Ref<PhotonPrefabPoolElement> enclosingElement;
    bool isActiveByDefault = false;
};

} // namespace Halvesk
