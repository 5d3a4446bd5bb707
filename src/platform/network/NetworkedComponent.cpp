#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

Ref<NetworkView> NetworkedComponent::View() const {
    if (!view) {
        view = Object().GetInParents<NetworkView>();
        // A component that came after its view had looked round still gets its calls.
        if (view && view->hasGathered) {
            view->members.emplace_back(const_cast<NetworkedComponent*>(this));
        }
    }
    return view;
}

} // namespace Halvesk
