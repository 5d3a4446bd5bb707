#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Lets the headset draw the rims of each eye's view in less detail, as much as it needs to keep its frames' time and
/// no more: the level follows the load, up to the highest.
class FFRControler : public Component {
private:
    void Awake() override;
};

} // namespace Halvesk
