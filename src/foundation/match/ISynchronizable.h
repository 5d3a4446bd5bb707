#pragma once

#include "platform/scene/Ref.h"

namespace Halvesk {

class NetworkPlayer;

/// An object with state that is not streamed, and that a player who joins late must therefore be sent.
class ISynchronizable {
public:
    virtual void Synchronize(Ref<NetworkPlayer> player) = 0;

protected:
    ~ISynchronizable() = default;
};

} // namespace Halvesk
