#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Puts a part of a pooled object back under its first parent.
class ParentReseter : public Component, public IResetable {
public:
    void ResetElement() override;

private:
    Ref<SceneObject> initialParent;
};

} // namespace Halvesk
