#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Hides its object offline, where nobody could see it.
class HelmetActivator : public Component {
    void Start() override;
};

} // namespace Halvesk
