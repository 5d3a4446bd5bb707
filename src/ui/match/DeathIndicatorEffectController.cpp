/*
 * Replays a death for a limited time: it detaches the effect, copies the arrow's pose, trail and
 * materials, and lights the killer's position. A routine then hides the effect and puts it back
 * under its first parent, or destroys it if there is none.
 */
#include "ui/match/DeathIndicatorEffectController.h"

#include "platform/rendering/Light.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/TrailRenderer.h"

namespace Halvesk {

void DeathIndicatorEffectController::Awake() {
    defaultParent = Object().Parent();
    arrow->SetActive(true);
}

void DeathIndicatorEffectController::EnableDeathIndicatorEffect(Ref<SceneObject> arrowToCopy,
                                                                const Vector3& killerPosition,
                                                                const Vector3& victimPosition) {
    Object().SetActive(true);
    Object().SetParent(nullptr);
    // CopyArrow adds points to the trail, so the previous path has to go first.
    trailRenderer->Clear();
    arrow->SetActive(arrowToCopy != nullptr);
    if (arrowToCopy) {
        CopyArrow(*arrowToCopy);
    }

    hitLightIndicator->SetPosition(killerPosition);
    const float reach = std::min(maxEffectRange, Distance(killerPosition, victimPosition));
    // Grows with distance up to the range: with the defaults, 35 away gives 3.5 * 35 / 70 = 1.75,
    // and 70 or more gives 3.5.
    hitLightIndicator->Get<Light>()->intensity = maxLightIntensity * reach / maxEffectRange;

    // Ends an earlier countdown, which would otherwise hide the new effect too soon.
    StopAllRoutines();
    StartRoutine(DisableAfterDelay());
}

void DeathIndicatorEffectController::CopyArrow(const SceneObject& arrowToCopy) {
    arrow->SetPose(arrowToCopy.WorldPose());
    arrow->SetScale(arrowToCopy.Scale());
    if (const Ref<TrailRenderer> trail = arrowToCopy.GetInChildren<TrailRenderer>(Inactive::Include)) {
        // Keeps the copied points from fading while the effect is shown.
        trailRenderer->lifetime = Infinity;
        trailRenderer->AddPoints(trail->Points());
        trailRenderer->gradient = trail->gradient;
    }
    if (const Ref<MeshRenderer> model = arrowToCopy.GetInChildren<MeshRenderer>(Inactive::Include)) {
        arrow->GetInChildren<MeshRenderer>()->SetMaterials(model->Materials());
    }
}

Routine DeathIndicatorEffectController::DisableAfterDelay() {
    co_await Seconds(timeToDisable);
    Object().SetActive(false);
    if (defaultParent) {
        Object().SetParent(defaultParent);
    } else {
        Object().Destroy();
    }
}

} // namespace Halvesk
