#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class BodyDissapearController;

/// Lets a dead enemy's body fade out when the wave number changes.
class DissapearOnWaveEnd : public Component {
public:
    Ref<BodyDissapearController> bodyDissapearController;

private:
    void Enabled() override;
    void StartFading();
};

} // namespace Halvesk
