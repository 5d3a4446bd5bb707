#pragma once

#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"

namespace Halvesk {

/// A component that speaks through the nearest NetworkView on its object or above it: by remote calls (see
/// RemoteCalls), by a stream of its state (see Stream), or both.
class NetworkedComponent : public Component {
public:
    /// Empty if there is none.
    Ref<NetworkView> View() const;
    int ViewId() const { return View()->Id(); }
    /// Whether this client owns the view. For scene views and room objects: whether it is master.
    bool IsMine() const { return View()->IsMine(); }
    Ref<NetworkPlayer> Owner() const { return View()->Owner(); }

    /// `Call<&Gate::RpcOpen>(To::All, 3)` or `Call<&Gate::RpcOpen>(player, 3)`. The method may also be that of another
    /// component of the same view.
    template <auto Method, class... Args>
    void Call(const Recipients& recipients, Args&&... args) const {
        View()->Call<Method>(recipients, std::forward<Args>(args)...);
    }

protected:
    /// At every send tick the view's owner writes and everybody else reads, even while disabled or inactive. With
    /// nobody to read, it may not be called at all.
    virtual void Exchange(Stream& /*stream*/) {}

private:
    friend class NetworkView;
    friend class StreamExchange;

    mutable Ref<NetworkView> view;
};

} // namespace Halvesk
