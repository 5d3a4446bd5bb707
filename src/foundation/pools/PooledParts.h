#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace Halvesk {

/// What both kinds of pool do to the components of an object's tree, active or not.
class PooledParts {
public:
    /// Calls every ISettable, the first time only.
    void InitializeReferences(const SceneObject& root);
    /// Finds every IResetable, the first time only.
    void GatherResetables(const SceneObject& root);
    /// Does both of the above, then resets the parts in the order they were found.
    void Reset(const SceneObject& root);

private:
    std::vector<Ref<IResetable>> resetableElements;
    bool areReferencesSet = false;
    bool areResetablesGathered = false;
};

} // namespace Halvesk
