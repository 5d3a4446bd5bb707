/*
 * Gathers enemies by overlapping a sphere and looking up the enemy among each collider's parents.
 */
#include "archery/spells/EnemiesWithin.h"

#include "archery/hits/EnemyGetHitController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <array>

namespace Halvesk {

std::vector<Ref<EnemyGetHitController>> EnemiesWithin(const Vector3& center, float radius, LayerMask layers) {
    // This bounds colliders, not enemies: one enemy with ten colliders takes up ten places.
    constexpr std::size_t mostColliders = 512;
    std::array<Ref<Collider>, mostColliders> buffer;
    std::vector<Ref<EnemyGetHitController>> enemies;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius, buffer, layers)) {
        const Ref<EnemyGetHitController> enemy = collider->Object().GetInParents<EnemyGetHitController>();
        // Colliders that belong to no enemy give null and are skipped; further colliders of a
        // listed enemy add nothing.
        if (enemy && std::ranges::find(enemies, enemy) == enemies.end()) {
            enemies.push_back(enemy);
        }
    }
    return enemies;
}

} // namespace Halvesk
