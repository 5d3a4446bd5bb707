#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

#include <span>
#include <vector>

namespace Halvesk {

class Collider;

enum class WaterSize { Small = 0, Big = 1 };

/// On a body of water tagged "Water": how big a splash what falls into it makes.
class WaterInfo : public Component {
public:
    // Set by the scene.
    Halvesk::WaterSize WaterSize = Halvesk::WaterSize::Big;

    /// The bodies of water in the scenes that are loaded, for what needs to know whether any is near.
    static std::span<WaterInfo* const> Present() { return present; }
    /// The room that its trigger fills, or its object's place if it has none.
    Bounds Volume() const;

private:
    static inline std::vector<WaterInfo*> present;
    Ref<Collider> volume;

    void Enabled() override;
    void Disabled() override;
};

} // namespace Halvesk
