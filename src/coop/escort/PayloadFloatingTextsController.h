#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class FloatingTextController;

/// The message in front of the player when the stage changes.
class PayloadFloatingTextsController : public Component {
public:
    static constexpr float messageTime = 9;
    static constexpr float distanceFromPlayer = 2;

    /// Set by the scene.
    Ref<Halvesk::FloatingTextController> floatingTextController;

    void ShowMessageBetweenStages();
};

} // namespace Halvesk
