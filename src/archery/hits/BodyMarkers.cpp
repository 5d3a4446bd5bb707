/*
 * Picks points on an enemy: the attachment point nearest to an arrow, by squared distance since
 * that gives the same order without a root, and the homing point of the quality tier.
 */
#include "archery/hits/BodyMarkers.h"

#include "foundation/game/Quality.h"

#include <algorithm>

namespace Halvesk {

Ref<SceneObject> ArrowAttachmentPoint::CalculateClosestAttachmentPoint(const Vector3& arrowPos) const {
    const auto closest = std::ranges::min_element(
        attachmentPoints, {}, [&](const auto& point) { return SquaredLength(point->Position() - arrowPos); });
    return closest == attachmentPoints.end() ? nullptr : *closest;
}

Ref<SceneObject> HomingTarget::Target() const {
    return ForQuality(target, mobileTarget);
}

} // namespace Halvesk
