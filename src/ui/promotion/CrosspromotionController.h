#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class Animator;
class AudioSource;
class SplineWalker;

/// A character of the main menu who holds up a sign for another product. Once turned down, he leaves for good.
class CrosspromotionController : public Component {
public:
    // Set by the scene.
    Ref<Animator> animator;
    Ref<Animator> signAnimator;
    Ref<SplineWalker> walker;
    Ref<AudioSource> audioSource;
    AudioClips welcominClip;
    AudioClips deniedClip;
    AudioClips onClickedClips;
    std::string storePage;
    float targetSpeed = 1.5f;
    /// Real seconds from setting off.
    float timeToDestroy = 20;

    bool IsActivated() const { return isActivated; }
    /// Greets the player.
    void Activate();

    void OnClicked();
    void OpenURL();
    /// The player declines.
    void Argue();

private:
    void Awake() override;
    void Update() override;

    Routine Welcome();
    Routine WalkAway();

    bool isWalking = false;
    bool isActivated = false;
};

/// On the player's view: activates the character when the player first looks his way.
class CrosspromotionActivator : public Component {
public:
    /// The cosine of about 41 degrees.
    static constexpr float dotTreshold = 0.75f;

    Ref<CrosspromotionController> crosspromotionController;

private:
    void Update() override;
};

} // namespace Halvesk
