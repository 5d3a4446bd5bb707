#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class CanvasGroup;
class FloatingTextPool;
class Image;
class Text;

/// A text in the world that faces the player: a message that rises and fades, a name tag above a head, or a hint that
/// goes by the match clock. Unless it is a name tag, being disabled ends it.
class FloatTextCanvas : public Component {
public:
    // Set by the template.
    float vanishTime = 0.5f;
    /// Seconds before the fade starts, 0 for never. Of a teleport hint, a time on the match clock.
    float lifeTime = 1;
    bool isPlayerName = false;
    Ref<SceneObject> playerHeadForPlayerNameTransform;
    float playerNameHeight = 1;
    float playerNameHeightDistanceModifier = 0.5f;
    float genericFloatingTextScaleDistanceModifier = 2;
    Ref<Text> TextComponent;
    /// May be absent.
    Ref<Image> backdrop;
    Ref<CanvasGroup> canvasGroup;
    bool isShootToTeleportIndicator = false;

    bool ShouldBackToPool = false;

    /// The player's eye; empty while there is no local player.
    static Ref<SceneObject> MainCamera();

    FloatTextCanvas& Initialize(const Color& color);
    /// The text's size grows with the length of `distanceFromPlayer`. The caller then activates the object.
    void StartMovingText(const Vector3& startPosition, const Quaternion& rotation, const Vector3& distanceFromPlayer,
                         const std::string& message, float time);
    /// Puts a dark plate behind the present text until it ends, so that it can be read before an open window.
    void ShowBackdrop();
    /// Lifts this text until its backdrop clears that of another, as the eye sees them. Both must show one.
    void StackAbove(const FloatTextCanvas& lower);
    /// Remembers the present pose and size as those to go back to.
    void SetDefaultValues();
    /// False for a teleport hint whose time on the match clock is over.
    bool ShouldTeleportIndicatorBeEnabled() const;

private:
    void Enabled() override;
    void Start() override;
    void Update() override;
    void Disabled() override;

    void FaceAwayFrom(const Vector3& eye);
    void UpdateFloatingText();
    void UpdatePlayerNameTransform(const Vector3& eye);
    Routine DeactivateWhenOver();
    void ResetValues();
    void BackToPoolOrDestroy();

    Vector3 relativeMovement{};
    Vector3 defaultScale{1};
    Quaternion defaultRotation{};
    Vector3 defaultPosition{};
    Vector3 floatingStartPosition{};
    float timer = 0;
};

} // namespace Halvesk
