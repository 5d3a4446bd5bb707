#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

#include <optional>
#include <span>

namespace Halvesk {

struct RayHit {
    Ref<Collider> collider;
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
};

/// Whether a query also finds triggers.
enum class Triggers { Hit, Ignore };

/// Questions to the world of colliders. They see every change made so far in this frame, also in a pause, and
/// allocate nothing.
namespace Physics {

inline constexpr Vector3 Gravity{0, -9.81f, 0};

/// The nearest collider along a ray, but none that the ray starts in. `direction` may have any length.
std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                              LayerMask layers = LayerMask::Default(), Triggers triggers = Triggers::Hit);

/// Where a ray meets that one collider alone, whatever its layer and whether it is a trigger; nothing if the collider
/// is switched off or the ray starts inside it.
std::optional<RayHit> Raycast(const Collider& target, const Vector3& origin, const Vector3& direction,
                              float maxDistance = Infinity);

/// Fills `buffer` with as many as it holds of the colliders that touch a sphere, and returns that part of it.
std::span<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, std::span<Ref<Collider>> buffer,
                                       LayerMask layers = LayerMask::Default(), Triggers triggers = Triggers::Hit);

/// Works out a new mesh's search tree now, on whatever thread calls, rather than when its first collider wakes. No
/// collider may have the mesh yet.
void Prepare(const CollisionMesh& mesh);

/// Makes a layer meet exactly those layers, and them it. At first every layer meets every layer.
void SetLayersMet(int layer, LayerMask others);
LayerMask LayersMet(int layer);

} // namespace Physics
} // namespace Halvesk
