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

/// A flyer's joints, in the order of its mesh's bones. At rest it glides level, wings spread, facing +Z.
enum class FlyerBone {
    Body, ///< The hips, and everything hangs from here.
    Chest,
    Neck,
    Head,
    Jaw,
    Tail,
    TailTip,
    LeftWing,
    LeftWingTip,
    RightWing,
    RightWingTip,
    LeftLeg,
    RightLeg,
};

/// The measures of a flyer of size 1: some five metres from snout to tail, and seven across the wings.
namespace FlyerBuild {
inline constexpr float ArmLength = 3.2f;
inline constexpr float HandLength = 3.6f;
inline constexpr float TailLength = 2;
} // namespace FlyerBuild

/// The objects that are one flyer's joints, each named after its FlyerBone.
class FlyerRig : public JointRig<FlyerBone, FlyerBone::RightLeg> {
public:
    explicit FlyerRig(SceneObject& figure);
    /// The joint that each one hangs from in a ragdoll; none for the body.
    static std::optional<FlyerBone> ParentOf(FlyerBone bone);
};

/// The look of one kind of flyer: a scaled wyvern with horns and a spade on its tail, or a bat with ears.
struct FlyerLook {
    Color skin;
    Color membrane;
    Color belly;
    bool isBat = false;
    /// Spines along its neck and tail, and a second pair of horns.
    bool isDragon = false;
};

/// A whole flyer as one mesh on the bones of a FlyerRig. Build it once for each look.
struct FlyerModel : CreatureModel {
    explicit FlyerModel(const FlyerLook& look);
};

/// Glides with slow beats ("isWalking"), beats hard ("isRunning"), and folds up as it dies (trigger "Die"). Each
/// downstroke cues the wing beat's sound.
AnimatorGraphRef FlyerGraph();
/// A dragon's slower beats, and the laboured flight of one that dies (trigger "death"), for it flies on.
AnimatorGraphRef DragonGraph();

} // namespace Halvesk
