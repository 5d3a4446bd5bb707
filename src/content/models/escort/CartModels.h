#pragma once

#include "content/models/MeshBuilder.h"
#include "platform/animation/AnimatorGraph.h"

#include <array>

namespace Halvesk {

class Animator;

/// The carriage's measures, in world units. Its origin lies on the ground below the middle of the back axle, and it
/// faces +Z.
namespace CarriageBuild {

inline constexpr float BackWheelRadius = 1.4f;
inline constexpr float FrontWheelRadius = 1.0f;
inline constexpr float BackTrack = 1.7f; ///< From the middle to a back wheel.
inline constexpr float FrontTrack = 1.45f;
inline constexpr float FrontAxleAhead = 3.8f;
/// Where the horse's hind hooves stand.
inline constexpr float HorseAhead = 6.4f;

} // namespace CarriageBuild

/// The coach box, which the hit and destruction clips move, with its lanterns and the coachman's bench.
SharedMesh CarriageShellMesh();
/// Lies in the local YZ plane and turns about X.
SharedMesh SpokedWheelMesh(float radius);
/// Lies in the local XY plane and turns about Z.
SharedMesh DiscWheelMesh(float radius);
/// The back axle's beam and springs, from the body's origin.
SharedMesh BackAxleMesh();
/// The turning front axle, with the pole to the horse's collar.
SharedMesh FrontAxleMesh();
/// Trembles at a blow ("getHit1", "getHit2") and falls apart for good ("GetDestroyed").
AnimatorGraphRef CarriageGraph();

/// The horse's measures. Its origin lies on the ground between its hind hooves.
namespace HorseBuild {

inline constexpr float HoofWidth = 0.46f; ///< From the middle.
inline constexpr float HoofBase = 3.3f;   ///< From hind to fore hooves.

} // namespace HorseBuild

struct HorseFigure {
    Ref<SceneObject> figure;
    Ref<Animator> animator;
    /// Dust is raised here: left front, right front, left back, right back.
    std::array<Ref<SceneObject>, 4> hooves;
    /// The front of its head.
    Ref<SceneObject> muzzle;
};

/// A jointed horse in harness. It walks ("IsWalking", at "WalkSpeedMultiplier") and leans into turns
/// ("RotationSpeed" from -1 to 1), and each hoof that lands raises its event.
HorseFigure AddHorseFigure(SceneObject& parent);

/// A small iron tub on a wooden frame, heaped with ore, that rides on four wheels.
SharedMesh MineCartMesh();
inline constexpr float MineWheelRadius = 0.42f;
inline constexpr float MineCartTrack = 0.95f;
inline constexpr float MineCartWheelBase = 0.85f; ///< From the middle to an axle.

/// A chevron that lies flat and points along +Z.
SharedMesh RoadArrowMesh();

} // namespace Halvesk
