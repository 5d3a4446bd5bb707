#pragma once

#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Halvesk {

/// Beside the CollisionEvents of its object: remembers the last thing that the object ran into, while it is enabled.
class CollisionInfoController : public Component {
public:
    std::optional<Collision> collision;

private:
    void Enabled() override;
    void Disabled() override;
    void Remember(const Collision& contact) { collision = contact; }
};

} // namespace Halvesk
