#include "ui/indicators/EnemyIndicator.h"

#include "platform/widgets/Canvas.h"

namespace Halvesk {

namespace {

/// In alpha a second.
constexpr float fadeSpeed = 5;
/// Degrees between the gaze and the archer.
constexpr float minAngleToShowIndicator = 40;
constexpr float indicatorMaxAlpha = 0.8f;

} // namespace

void EnemyIndicator::ShowIndicator(SceneObject& target, SceneObject& head) {
    Target = target;
    player = head;
}

void EnemyIndicator::Update() {
    if (isLeaving) {
        FadeTowards(0);
        if (canvasGroup->alpha <= 0) {
            Object().Destroy();
        }
    } else if (player) {
        PointAtTarget();
    }
}

void EnemyIndicator::FadeTowards(float alpha) {
    canvasGroup->alpha = MoveTowards(canvasGroup->alpha, alpha, fadeSpeed * Time::Delta());
}

void EnemyIndicator::PointAtTarget() {
    if (Target) {
        targetPosition = Target->Position();
    }
    const Vector3 toTarget = targetPosition - player->Position();
    FadeTowards(Angle(player->Forward(), toTarget) > minAngleToShowIndicator ? indicatorMaxAlpha : 0);

    // Unturned, the arrow points down the display: at an archer straight behind.
    const float yawFromTarget = EulerAngles(LookRotation(-toTarget)).y;
    rect->SetLocalEulerAngles({0, 0, player->EulerAngles().y - yawFromTarget});
}

} // namespace Halvesk
