#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Animator;
class SpellsMenuController;

/// The witch beside the spellbook, who faces the player and answers what they do with a gesture.
class WitchController : public Component {
public:
    // Set by the scene.
    Ref<SpellsMenuController> spellsMenuController;
    Ref<Animator> witchAnimator;
    /// She only ever turns towards +X, so she must stand on the player's -X side.
    Ref<SceneObject> WitchTransform;
    Ref<SceneObject> PlayerTransform;

private:
    void Start() override;
    void Update() override;
};

} // namespace Halvesk
