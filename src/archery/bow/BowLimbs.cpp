#include "archery/bow/BowLimbs.h"

#include "platform/rendering/LineRenderer.h"

namespace Halvesk {
namespace {

/// How far each joint turns towards the archer at rest, in degrees. The last turns away: a recurve.
constexpr std::array<float, BowLimbs::JointsPerLimb> restAngles = {10, 12, 8, -20};
/// What a full draw adds at each joint. With these angles the string keeps its length.
constexpr float fullBend = 14;

} // namespace

void BowLimbs::Bend(const Vector3& heldAt) {
    lastHeldAt = heldAt;
    const float draw = InverseLerp(BraceHeight, FullDraw, heldAt.z);
    const float bend = fullBend * draw * (1 + draw) / 2;

    Vector3 tip{0, RiserHalfLength, 0};
    float angle = 0;
    for (int joint = 0; joint < JointsPerLimb; ++joint) {
        angle += restAngles[joint] + bend;
        const Quaternion rotation = Euler(angle, 0, 0);
        bones[1 + joint]->SetLocalPose({tip, rotation});
        bones[1 + JointsPerLimb + joint]->SetLocalPose({{0, -tip.y, tip.z}, Euler(0, 0, 180) * rotation});
        tip += rotation * Axis::Up * SegmentLength;
    }
    string->points.assign({tip, heldAt, {0, -tip.y, tip.z}});
}

void BowLimbs::LateUpdate() {
    constexpr float leastMovement = 0.0005f;
    if (!nock) {
        return;
    }
    const Vector3 heldAt = Object().InverseTransformPoint(nock->Position());
    if (Distance(heldAt, lastHeldAt) > leastMovement) {
        Bend(heldAt);
    }
}

} // namespace Halvesk
