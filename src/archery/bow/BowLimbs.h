#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace Halvesk {

class LineRenderer;

/// Bends a bow's limbs as far as its string is drawn, and spans the string from their tips. In its object's space the
/// limbs run along Y and the string is drawn along Z.
class BowLimbs : public Component {
public:
    static constexpr int JointsPerLimb = 4;
    static constexpr float RiserHalfLength = 0.3f;
    static constexpr float SegmentLength = 0.25f;
    /// The distance from the grip to the string, at rest and fully drawn.
    static constexpr float BraceHeight = 0.3f;
    static constexpr float FullDraw = 1.63f;

    // Set by the template.
    /// The riser, then the joints of the upper and of the lower limb, each from the riser outwards.
    std::vector<Ref<SceneObject>> bones;
    Ref<LineRenderer> string;
    /// Where the string is held. A bow without one stays at rest.
    Ref<SceneObject> nock;

    /// Poses the bow for a string held at that local point.
    void Bend(const Vector3& heldAt);

private:
    void LateUpdate() override;

    Vector3 lastHeldAt{};
};

} // namespace Halvesk
