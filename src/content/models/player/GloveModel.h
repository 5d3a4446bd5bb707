#pragma once

#include "platform/rendering/MeshRenderer.h"
#include "player/hands/HandSide.h"

namespace Halvesk {

enum class GlovePose {
    Relaxed,
    /// Closed around an upright grip through the origin: a bow, a torch, a controller.
    Fist,
    /// Two fingers hooked around a string through the origin.
    Draw,
    Open,
    Point,
    Ok,
    Scissors,
};

/// Every glove's object has this name, by which a rig finds them all to dye and fade them.
inline constexpr const char* GloveName = "Glove";

/// An archer's glove, bracer and sleeve in world units, thumb up, with the forearm along -Z. Its material dyes the
/// cloth.
MeshRenderer& AddGlove(SceneObject& parent, HandSide side, GlovePose pose);
/// A tracked controller, held in a glove.
SceneObject& AddControllerModel(SceneObject& parent, HandSide side);

} // namespace Halvesk
