/*
 * Slerps from the current rotation each frame, with a weight that grows to 1.
 */
#include "archery/bow/BowToHandSnapper.h"

namespace Halvesk {

void BowToHandSnapper::Update() {
    if (timer < 1) {
        timer += Time::UnscaledDelta();
    }
    bowParent->SetLocalRotation(Slerp(bowParent->LocalRotation(), Euler(BowParentLocalRotation), timer));
}

} // namespace Halvesk
