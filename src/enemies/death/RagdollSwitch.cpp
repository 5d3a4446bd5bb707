/*
 * Swaps the animated figure for its ragdoll and copies world poses by index, so both bone lists
 * must share one order and length.
 */
#include "enemies/death/RagdollSwitch.h"

#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void RagdollSwitch::Collapse() {
    ShowRagdoll(true);
    for (std::size_t bone = 0; bone < ragdoll->bones.size(); ++bone) {
        ragdoll->bones[bone]->SetPose(animated->bones[bone]->WorldPose());
    }
}

void RagdollSwitch::ShowRagdoll(bool isShown) {
    animated->Object().SetActive(!isShown);
    ragdoll->Object().SetActive(isShown);
}

} // namespace Halvesk
