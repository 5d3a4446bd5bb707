/*
 * Finds the scene's ISettable components, inactive ones included, adds them to a member list, then
 * calls SetReferences on each entry in that list.
 */
#include "foundation/quality/ReferenceSetterController.h"

#include "platform/scene/Scenes.h"

namespace Halvesk {

void ReferenceSetterController::CallAllReferenceSetters() {
    const std::vector<Ref<ISettable>> found = Scenes::Active().FindAll<ISettable>(Inactive::Include);
    referenceSetters.insert(referenceSetters.end(), found.begin(), found.end());
    for (const Ref<ISettable>& setter : referenceSetters) {
        setter->SetReferences();
    }
}

} // namespace Halvesk
