#pragma once

#include "platform/physics/PhysicsBackend.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Halvesk {

/// One tree of boxes for the solids and one for the triggers of each layer, so that a search never even visits what
/// the layer matrix keeps apart.
class BulletBroadPhase {
public:
    /// A collider's place in the trees.
    struct Leaf {
        btDbvt* tree = nullptr;
        btDbvtNode* node = nullptr;
    };

    void Move(Leaf& leaf, PlacedCollider& collider, const Bounds& reach);
    static void Remove(Leaf& leaf);

    void FindNear(const Bounds& box, ColliderFilter filter, std::vector<PlacedCollider*>& found) const;
    void FindAlong(const Vector3& origin, const Vector3& direction, float distance, ColliderFilter filter,
                   std::vector<PlacedCollider*>& found) const;

private:
    template <class Test>
    void Find(ColliderFilter filter, const Test& test, std::vector<PlacedCollider*>& found) const;

    std::array<btDbvt, LayerCount> solids;
    std::array<btDbvt, LayerCount> triggers;
    LayerMask usedLayers;
};

} // namespace Halvesk
