/*
 * Collects samples of the road, searches them for the one nearest to the platform and turns the
 * platform towards it. The overload without arguments only gathers the samples and passes them on.
 */
#include "coop/escort/PlatformRotaterToCart.h"

#include "platform/scene/Scenes.h"

namespace Halvesk {

void PlatformRotaterToCart::SetRotationOfTeleport() {
    std::vector<BezierPoint> samples;
    for (const Ref<BezierRoutePart>& part : Scenes::FindAll<BezierRoutePart>(Inactive::Include)) {
        part->SetPointsInArray();
        samples.insert(samples.end(), part->PointsInCurveArray().begin(), part->PointsInCurveArray().end());
    }
    SetRotationOfTeleport(samples);
}

void PlatformRotaterToCart::SetRotationOfTeleport(const std::vector<BezierPoint>& allBezierPoints) {
    const Vector3 position = Object().Position();
    const BezierPoint* closest = nullptr;
    for (const BezierPoint& sample : allBezierPoints) {
        if (!closest || Distance(position, sample.position) < Distance(position, closest->position)) {
            closest = &sample;
        }
    }
    // Without samples both closestPoint and the rotation keep their former values.
    if (!closest) {
        return;
    }
    closestPoint = *closest;
    // Height counts in the search but not in the turn, so the platform stays level: from the
    // origin, a nearest point at (3, 5, 4) gives the direction (3, 0, 4).
    const Vector3 look{closest->position.x - position.x, 0, closest->position.z - position.z};
    // A point straight above or below gives no direction to look in.
    if (SquaredLength(look) > 0) {
        Object().SetRotation(LookRotation(look));
    }
}

} // namespace Halvesk
