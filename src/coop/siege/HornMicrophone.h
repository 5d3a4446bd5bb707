#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class FloatingTextController;
class SalvaHandleController;

/// Turns a burst on the local player's microphone, some times louder than its running average, into a blow.
class SalvaPlayerMicrophoneController : public NetworkedComponent {
public:
    /// Every frame while the level stays above the threshold.
    static inline Event<Ref<SalvaPlayerMicrophoneController>> OnAudioLevelHigherThenAvg;

    static constexpr float PartOfOldVolume = 0.95f;
    static constexpr float PartOfNewVolume = 0.05f;

    float howManyTimesShouldBeLouder = 4;

    float AverageVolume() const { return avgVolume; }
    /// One frame's step with the meter's level.
    void Hear(float level);

private:
    void Update() override;

    float avgVolume = 0;
};

/// The horn's help texts before the eyes of the player who holds it.
class SalvaTextController : public NetworkedComponent {
public:
    static constexpr float TextDistance = 1.3f;

    /// The scene's, unless the template sets another.
    Ref<FloatingTextController> floatingTextController;
    /// Shown while the horn waits at the holder's mouth for a blow.
    Ref<SceneObject> microphoneIndicator;

    /// The text shown last, if it is still up.
    Ref<SceneObject> FloatingText() const { return floatingText; }

private:
    void Enabled() override;

    void Show(Ref<SalvaHandleController> horn, const std::string& text);
    void Hide();

    Ref<SceneObject> floatingText;
};

/// Whether the local player has a microphone, as the platform listed one when this started.
class MicrophoneController : public Component {
public:
    bool MicConnected() const { return micConnected; }

private:
    void Start() override;

    bool micConnected = false;
};

/// Lets a microphone indicator follow the view, turning after it at a limited pace.
class MicrophoneUIInertia : public Component {
public:
    Ref<SceneObject> mainCamera;
    /// Degrees a second.
    float rotationSpeed = 120;

private:
    void LateUpdate() override;
};

} // namespace Halvesk
