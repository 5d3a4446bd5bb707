#pragma once

#include "enemies/boats/BoatType.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;

/// The measures of a boat of size 1, which floats with its root at the waterline and sails along +Z.
namespace BoatBuild {
inline constexpr float HullLength = 12;
inline constexpr float Beam = 4;
inline constexpr float DeckHeight = 1.2f;
inline constexpr float Draught = 1;
inline constexpr float BridgeLength = 4;
inline constexpr float BridgeWidth = 1.6f;
inline constexpr float MastHeight = 9;
} // namespace BoatBuild

/// The look of one kind of hull. A mirrored boat lowers its bridge to port instead of starboard.
struct BoatLook {
    BoatType kind = BoatType::BoatWooden;
    Color hull;
    Color trim;
    Color sail;
    float size = 1;
    bool isMirrored = false;

    /// +1 for a bridge on the right of the way it sails, -1 on the left.
    float Side() const { return isMirrored ? -1.0f : 1.0f; }
};

/// What the model leaves for the template to wire up.
struct BoatFigure {
    Ref<SceneObject> body;   ///< Rocks, settles and sinks; everything of the boat that is seen hangs from it.
    Ref<SceneObject> bridge; ///< Turns about the deck's edge, with the plank lying flat along the side when open.
    std::vector<Ref<MeshRenderer>> renderers;
};

/// Builds the hull, deck, mast, sail, anchors and bridge under `figure`, which its animator moves.
BoatFigure AddBoatModel(SceneObject& figure, const BoatLook& look);

} // namespace Halvesk
