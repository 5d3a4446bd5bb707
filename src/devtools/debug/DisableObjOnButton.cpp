/*
 * Flips each listed object whose key went down in this frame, then looks at the key that shows
 * all. That key is read even when the loop was left early.
 */
#include "devtools/debug/DisableObjOnButton.h"

#include "platform/input/Keyboard.h"

namespace Halvesk {

void DisableObjOnButton::Update() {
    for (const ObjToButtons& entry : objToDisable) {
        if (!entry.obj || !Keyboard::WentDown(entry.key)) {
            continue;
        }
        entry.obj->SetActive(!entry.obj->IsActiveSelf());
        if (DisableOnChange) {
            for (const ObjToButtons& other : objToDisable) {
                // Compares objects, not entries, so a second entry for the same object does not
                // hide it.
                if (other.obj && other.obj != entry.obj) {
                    other.obj->SetActive(false);
                }
            }
            break;
        }
    }
    if (Keyboard::WentDown(ResetAll)) {
        for (const ObjToButtons& entry : objToDisable) {
            if (entry.obj) {
                entry.obj->SetActive(true);
            }
        }
    }
}

} // namespace Halvesk
