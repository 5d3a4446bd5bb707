#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// Pays a gift's gold into the stored balance and shows how much it was, floating where the gift lies.
class GoldGiftController : public Component {
public:
    // Set by the scene.
    int goldAmount = 20;
    /// What the floating text turns to face.
    Ref<SceneObject> playerCamera;
    /// A Text with a PointsFloatText, which fades and removes its copy.
    Template floatingText;

    /// Adds the amount to the stored balance and to the one shown.
    void AddGold();
    /// "+20 gold", in the player's language, at the gift.
    void ShowAmountOfGold();
};

} // namespace Halvesk
