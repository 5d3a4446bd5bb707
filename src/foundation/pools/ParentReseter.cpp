/*
 * The first reset that finds a parent records it with the local pose, and later resets restore
 * both.
 */
#include "foundation/pools/ParentReseter.h"

namespace Halvesk {

void ParentReseter::ResetElement() {
    if (initialParent) {
        Object().SetParent(initialParent, Keep::LocalPose);
        Object().SetLocalPose(initialLocalPose);
    } else {
        // Stays null for a part without a parent, so the next reset records again.
        initialParent = Object().Parent();
        initialLocalPose = {Object().LocalPosition(), Object().LocalRotation()};
    }
}

} // namespace Halvesk
