#pragma once

#include "foundation/pools/PooledParts.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Sits on the root of every template of the local pool.
class PrefabPoolElementController : public Component {
public:
    static inline Event<PrefabPoolElementController&> OnDisabled;

    /// The object waits in its queue.
    bool IsFree = false;

    void ResetElement() { parts.Reset(Object()); }

private:
    void Disabled() override { OnDisabled(*this); }

    PooledParts parts;
};

} // namespace Halvesk
