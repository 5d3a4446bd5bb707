#pragma once

#include "platform/rendering/Mesh.h"

namespace Halvesk {

// A catapult faces along Z, its origin on the floor it stands on, between its wheels.

/// Where the arm turns, and how far its bucket lies behind that, in the catapult's space.
inline constexpr Vector3 CatapultPivot{0, 0.95f, -0.4f};
inline constexpr float CatapultArmLength = 2.8f;
/// Where the rock sits, in the space of the resting arm.
inline constexpr Vector3 CatapultBucket{0, 0.42f, -CatapultArmLength};
/// The winch at the back, where the rope from the lever ends.
inline constexpr Vector3 CatapultWinch{0, 0.75f, -1.75f};
/// The stone on which the catapult stands reaches this far from its origin, each way across and lengthwise.
inline constexpr float CatapultPlinthHalfWidth = 2.3f;
inline constexpr float CatapultPlinthBack = -3.8f;
inline constexpr float CatapultPlinthFront = 2.5f;

/// The frame, wheels, uprights and the padded stop.
SharedMesh CatapultFrameMesh();
/// The throwing arm with its bucket, in the arm's space: it lies back along -Z from the pivot.
SharedMesh CatapultArmMesh();
/// A bastion of dressed stone under the catapult, from its floor down that far.
SharedMesh CatapultPlinthMesh(float depth);
/// The rock, about a unit across before its scale.
SharedMesh CatapultRockMesh();
/// A post with a lever on a pin, its grip at the top; it stands on its origin.
SharedMesh CatapultLeverPostMesh();
SharedMesh CatapultLeverHandleMesh();
/// A rope that sags between two points.
SharedMesh SaggingRopeMesh(const Vector3& from, const Vector3& to, float sag);

/// A war horn with its mouthpiece at the origin and its bell along +Z.
SharedMesh WarHornMesh();
/// A stand with two hooks on which the horn lies at that height.
SharedMesh HornRackMesh(float height);
/// The mark on the ground where a volley lands.
SharedMesh VolleyMarkMesh(float radius);

} // namespace Halvesk
