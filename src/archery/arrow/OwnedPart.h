#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// The part of that class beside the view with a received id. Empty unless there is one and it belongs to the owner
/// of `asker`: nobody may pose or arm another player's arrow.
template <class Part>
Ref<Part> FindOwnedPart(int viewId, const NetworkedComponent& asker) {
    const Ref<NetworkView> view = Network::FindView(viewId);
    return view && view->Owner() == asker.Owner() ? view->Get<Part>() : nullptr;
}

} // namespace Halvesk
