/*
 * Swaps the collider's box: a false isScaleUp gives hugeScale, a true one normalScale.
 */
#include "ui/buttons/ButtonListeners.h"

#include "platform/physics/Collider.h"

namespace Halvesk {

void ButtonResizeController::ChangeScale() {
    ButtonCollider->SetShape(BoxShape{isScaleUp ? normalScale : hugeScale});
    isScaleUp = !isScaleUp;
}

} // namespace Halvesk
