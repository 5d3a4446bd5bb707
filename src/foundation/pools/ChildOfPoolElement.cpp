/*
 * Remembers a child's own activity and its enclosing pool element, so that a later removal can
 * restore the one and switch off the other.
 */
#include "foundation/pools/ChildOfPoolElement.h"

#include "foundation/pools/PhotonPrefabPoolElement.h"

namespace Halvesk {

void ChildOfPoolElement::SetReferences() {
    // Has to be read before game code toggles the object, since this value becomes the default.
    isActiveByDefault = Object().IsActiveSelf();
    enclosingElement = Object().GetInParents<PhotonPrefabPoolElement>();
}

void ChildOfPoolElement::SetDefaultActivityState() {
    enclosingElement->Object().SetActive(false);
    Object().SetActive(isActiveByDefault);
}

} // namespace Halvesk
