#pragma once

#include "platform/scene/SceneObject.h"
#include "player/hands/HandSide.h"

namespace Halvesk {

class HandsController;

// Everything here has a world scale of 1. A hand's origin lies in the fist, with +Z where it points and +Y up. The
// head's lies between the eyes.

/// The skull within the head's space, which a helmet must enclose.
inline constexpr Vector3 SkullCenter{0, 0, -0.17f};
inline constexpr Vector3 SkullRadii{0.19f, 0.25f, 0.21f};

/// Where the pieces of one hand set go.
struct HandSetAnchors {
    /// The hand that draws the string and points at menus.
    HandSide dominantSide;
    /// Always active, and served by the player's own view.
    SceneObject& root;
    /// Empty objects of this set alone, which follow the two controllers.
    SceneObject& bowHand;
    SceneObject& arrowHand;
    SceneObject& head;
    HandsController& hands;
};

/// Where the pieces of a player go.
struct PlayerAnchors {
    /// Carries the player's view and its PlayerController, and stands on the platform.
    SceneObject& root;
    SceneObject& head;
    HandSetAnchors rightHanded;
    HandSetAnchors leftHanded;
};

} // namespace Halvesk
