#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/math/Pose.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Puts a part of a pooled object back where it sits in the object's template: under its first parent, at the place
/// that it had there. A part that has no parent when it is first reset remembers its parent of the moment instead.
class ParentReseter : public Component, public IResetable {
public:
    void ResetElement() override;

private:
    Ref<SceneObject> initialParent;
    Pose initialLocalPose;
};

} // namespace Halvesk
