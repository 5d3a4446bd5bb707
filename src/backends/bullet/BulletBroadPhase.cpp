/*
 * Sorts colliders into box trees by layer and by kind, and finds those whose boxes meet a region
 * or a ray. Move enters a collider or shifts it, and Remove takes it out; both keep its place in
 * the Leaf that they are given. The searches append to the list without clearing it, and judge by
 * boxes alone, so what they find are candidates for an exact test.
 */
#include "backends/bullet/BulletBroadPhase.h"

#include "backends/bullet/BulletMath.h"

#include <bit>

namespace Halvesk {
namespace {

/// A collider that has moved gets this much room, within which it can move on without disturbing its tree.
constexpr float LeafRoom = 0.4f;

template <class Test>
void CollectLeaves(const btDbvtNode* node, const Test& test, std::vector<PlacedCollider*>& found) {
    // A node's box encloses those of its children, so one failed test rules out the whole branch.
    if (!node || !test(node->volume)) {
        return;
    }
    if (node->isleaf()) {
        found.push_back(static_cast<PlacedCollider*>(node->data));
    } else {
        CollectLeaves(node->childs[0], test, found);
        CollectLeaves(node->childs[1], test, found);
    }
}

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

} // namespace

void BulletBroadPhase::Move(Leaf& leaf, PlacedCollider& collider, const Bounds& reach) {
    btDbvt& tree = (collider.isTrigger ? triggers : solids)[collider.layer];
    const bool isSomewhere = IsFinite(reach.min) && IsFinite(reach.max);
    // A change of layer or of trigger state means another tree. A collider with an infinite or
    // undefined reach is taken out, and stays out until its reach is finite again.
    if (leaf.tree != &tree || !isSomewhere) {
        Remove(leaf);
    }
    if (!isSomewhere) {
        return;
    }
    btDbvtVolume volume = VolumeOf(reach);
    if (leaf.node) {
        // The library does nothing while the new box lies within the stored one. Once it leaves,
        // the box is stored anew with 0.4 to spare on each side, so searches may also find
        // colliders that are merely close.
        tree.update(leaf.node, volume, LeafRoom);
    } else {
        leaf = {&tree, tree.insert(volume, &collider)};
        // The bit stays set when the layer empties; its trees then have no root and end the search
        // at once.
        usedLayers = usedLayers | LayerMask::Of(collider.layer);
    }
}

void BulletBroadPhase::Remove(Leaf& leaf) {
    if (leaf.node) {
        leaf.tree->remove(leaf.node);
    }
    leaf = {};
}

void BulletBroadPhase::FindNear(const Bounds& box, ColliderFilter filter, std::vector<PlacedCollider*>& found) const {
    const auto overlaps = [wanted = VolumeOf(box)](const btDbvtVolume& volume) { return Intersect(volume, wanted); };
    Find(filter, overlaps, found);
}

void BulletBroadPhase::FindAlong(const Vector3& origin, const Vector3& direction, float distance, ColliderFilter filter,
                                 std::vector<PlacedCollider*>& found) const {
    Vector3 perUnit{};
    for (int axis = 0; axis < 3; ++axis) {
        // A huge number stands in for the division by zero: between the two planes of that axis
        // the ray gets no limit, and outside them it can't pass.
        perUnit[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    }
    const auto isCrossed = [&](const btDbvtVolume& volume) {
        constexpr float Slack = 0.001f;
        const Vector3 toLow = (FromBullet(volume.Mins()) - Slack - origin) * perUnit;
        const Vector3 toHigh = (FromBullet(volume.Maxs()) + Slack - origin) * perUnit;
        const Vector3 in = glm::min(toLow, toHigh);
        const Vector3 out = glm::max(toLow, toHigh);
        // The ray is in the box from the last entry to the first exit. Along x from 0, a box from
        // 2 to 3 is entered at about 2, so a distance of 1.5 misses it. The zero drops boxes
        // behind the origin.
        return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, distance});
    };
    Find(filter, isCrossed, found);
}

template <class Test>
void BulletBroadPhase::Find(ColliderFilter filter, const Test& test, std::vector<PlacedCollider*>& found) const {
    // Each round clears the lowest set bit, so 10100 in binary visits layer 2, then 4.
    for (std::uint32_t layers = (filter.layers & usedLayers).bits; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        if (filter.triggers) {
            CollectLeaves(triggers[layer].m_root, test, found);
        }
        if (filter.solids) {
            CollectLeaves(solids[layer].m_root, test, found);
        }
    }
}

} // namespace Halvesk
