#pragma once

#include "content/models/MeshBuilder.h"
#include "content/models/enemies/CreatureFigure.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <vector>

namespace Halvesk {

class MeshRenderer;

/// A wolf's joints, in the order of its mesh's bones. At rest it stands on all fours and faces +Z.
enum class WolfBone {
    Body, ///< The haunches, and everything hangs from here.
    Chest,
    Neck,
    Head,
    Jaw,
    Tail,
    FrontLeftLeg,
    FrontLeftShin,
    FrontLeftPaw,
    FrontRightLeg,
    FrontRightShin,
    FrontRightPaw,
    BackLeftLeg,
    BackLeftShin,
    BackLeftPaw,
    BackRightLeg,
    BackRightShin,
    BackRightPaw,
};

/// The measures of a wolf of size 1: about a metre at the shoulder.
namespace WolfBuild {
inline constexpr float BodyHeight = 1.55f;
inline constexpr float UpperLegLength = 0.62f;
inline constexpr float LowerLegLength = 0.62f;
inline constexpr float PawHeight = 0.12f;
} // namespace WolfBuild

/// The objects that are one wolf's joints, each named after its WolfBone.
class WolfRig : public JointRig<WolfBone, WolfBone::BackRightPaw> {
public:
    explicit WolfRig(SceneObject& figure);
};

/// The look of one kind of wolf.
struct WolfLook {
    Color fur;
    Color belly;
};

/// A whole wolf as one mesh on the bones of a WolfRig. Build it once for each look.
struct WolfModel : CreatureModel {
    explicit WolfModel(const WolfLook& look);
};

/// Gallops in long bounds, and rolls onto its side when it dies; steered by "IsRunning" and "IsDead".
AnimatorGraphRef WolfGraph();

} // namespace Halvesk
