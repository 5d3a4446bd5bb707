#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Destroys its object a while after it starts.
class Destroyer : public Component {
public:
    float delay = 0;

private:
    void Start() override { Object().Destroy(delay); }
};

} // namespace Halvesk
