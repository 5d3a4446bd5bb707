#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// The two controllers that a remote copy shows.
class ControllerManager : public Component {
public:
    Ref<SceneObject> left;
    Ref<SceneObject> right;
};

/// Keeps the hands out of sight until the player has been set up.
class PlayerJoiningScreenController : public NetworkedComponent {
public:
    Ref<SceneObject> rightHand;
    Ref<SceneObject> leftHand;

    bool ShouldBeTurned() const { return shouldBeTurned; }
    void SetShouldBeTurned(bool value);
    void TurnHandsOn() { SetShouldBeTurned(true); }

private:
    bool shouldBeTurned = false;
};

/// Hides the controllers when the loading overlay comes up.
class ControllersDisablerOnLoad : public Component {
public:
    Ref<SceneObject> leftHandController;
    Ref<SceneObject> rightHandController;

    void EnableControllers();

private:
    void Enabled() override;
};

} // namespace Halvesk
