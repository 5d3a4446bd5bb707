/*
 * Turns the local head's entry and exit into static events, so that one subscription hears from
 * every instance, and shows a message on entry.
 */
#include "player/rig/PlatformWarning.h"

#include "foundation/layers/TagType.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/ExtraText.h"

namespace Halvesk {
namespace {

// The tag alone does not tell whose head it is, so ownership is checked too. A tagged collider
// without a network view counts as not local.
bool IsLocalHead(const Collider& collider) {
    if (!HasTag(collider.Object(), TagType::MainCamera)) {
        return false;
    }
    const Ref<NetworkView> view = collider.Get<NetworkView>();
    return view && view->IsMine();
}

} // namespace

void PlatformWarning::TriggerEntered(Collider& other) {
    constexpr float seconds = 2;
    constexpr float distance = 2;
    if (!IsLocalHead(other)) {
        return;
    }
    OnLocalPlayerEnter();
    if (!floatingText) {
        floatingText = Scenes::Find<FloatingTextController>();
    }
    floatingText->ShowMessage(ExtraText("txtGetBackToPlatform"), seconds, distance);
}

void PlatformWarning::TriggerExited(Collider& other) {
    if (IsLocalHead(other)) {
        OnLocalPlayerExit();
    }
}

} // namespace Halvesk
