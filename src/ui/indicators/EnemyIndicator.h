#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class CanvasGroup;

/// An arrow on the head's display that points at an archer who aims at the player from outside the view.
class EnemyIndicator : public Component {
public:
    // Set by the template.
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> rect;

    Ref<SceneObject> Target;

    void ShowIndicator(SceneObject& target, SceneObject& head);
    /// Fades out, then destroys its object.
    void Destroy() { isLeaving = true; }

private:
    void Update() override;

    void FadeTowards(float alpha);
    void PointAtTarget();

    Ref<SceneObject> player;
    Vector3 targetPosition{};
    bool isLeaving = false;
};

} // namespace Halvesk
