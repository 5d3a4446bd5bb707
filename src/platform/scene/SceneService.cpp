/*
 * Turns down a component whose claim in SceneService::ClaimInstance failed; Destroy goes to the
 * component, not to its object.
 */
#include "platform/scene/SceneService.h"

#include "platform/system/Log.h"
#include "platform/system/TypeName.h"

namespace Halvesk {

void RejectSecondInstance(Component& duplicate) {
    Log::Error("There is more than one {} in the scene {}", TypeName(typeid(duplicate)),
               duplicate.Object().OwningScene().Name());
    duplicate.Destroy();
}

} // namespace Halvesk
