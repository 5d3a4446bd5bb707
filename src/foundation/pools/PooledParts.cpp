/*
 * Searches an object's tree once for the components to set up and to reset, then reuses the list
 * of resettable parts. References are set before the first reset, so parts can rely on them there.
 */
#include "foundation/pools/PooledParts.h"

#include "foundation/quality/ISettable.h"
#include "platform/scene/Component.h"

#include <utility>

namespace Halvesk {

void PooledParts::InitializeReferences(const SceneObject& root) {
    // The flag is raised before the loop, so a nested call returns at once.
    if (std::exchange(areReferencesSet, true)) {
        return;
    }
    for (const Ref<ISettable>& setter : root.GetAllInChildren<ISettable>(Inactive::Include)) {
        setter->SetReferences();
    }
}

void PooledParts::GatherResetables(const SceneObject& root) {
    if (!std::exchange(areResetablesGathered, true)) {
        resetableElements = root.GetAllInChildren<IResetable>(Inactive::Include);
    }
}

void PooledParts::Reset(const SceneObject& root) {
    InitializeReferences(root);
    GatherResetables(root);
    for (const Ref<IResetable>& part : resetableElements) {
        // A part may have been destroyed since it was gathered.
        if (part) {
            part->ResetElement();
        }
    }
}

} // namespace Halvesk
