#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Writes the room's name into the Text on its object.
class RoomNameSetter : public Component {
    void Start() override;
};

} // namespace Halvesk
