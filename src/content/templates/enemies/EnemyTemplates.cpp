/*
 * Gathers the enemy kinds read from data into one catalogue that pairs a template with its pool
 * type, and lists the templates for the networked pool. The list is drawn from the catalogue, so a
 * kind added there reaches the pool too.
 */
#include "content/templates/enemies/EnemyTemplates.h"

#include "content/templates/enemies/AxeTemplate.h"
#include "content/templates/enemies/BoatTemplate.h"
#include "content/templates/enemies/DragonTemplate.h"
#include "content/templates/enemies/FlyerTemplate.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "content/templates/enemies/SorceryTemplate.h"
#include "content/templates/enemies/TrollTemplate.h"
#include "content/templates/enemies/WolfTemplate.h"

namespace Halvesk {

const EnemiesData& EnemyCatalogue() {
    // Loaded and built on the first call, then kept, so the reference stays valid for later
    // callers.
    static const EnemiesData catalogue = [] {
        EnemiesData data;
        for (const HumanoidKind& kind : LoadHumanoidKinds()) {
            // Ogres come from the same data as other humanoids but need a troll's builder. The
            // type is compared only for ogres: GiantTroll picks the giant's template, any other
            // type the common troll's.
            if (kind.look.people != HumanoidLook::People::Ogre) {
                data.enemies.push_back({HumanoidTemplate(kind), kind.type});
            } else if (kind.type == EnemyPoolType::GiantTroll) {
                data.enemies.push_back({GiantTrollTemplate(kind), kind.type});
            } else {
                data.enemies.push_back({TrollTemplate(kind), kind.type});
            }
        }
        for (const BeastKind& kind : LoadBeastKinds()) {
            data.enemies.push_back({WolfTemplate(kind), kind.rules.type});
        }
        for (const FlyerKind& kind : LoadFlyerKinds()) {
            data.enemies.push_back({FlyerTemplate(kind), kind.rules.type});
        }
        for (const DragonKind& kind : LoadDragonKinds()) {
            data.enemies.push_back({DragonTemplate(kind), kind.flyer.rules.type});
        }
        for (const BoatKind& kind : LoadBoatKinds()) {
            data.enemies.push_back({BoatTemplate(kind), kind.rules.type});
        }
        return data;
    }();
    return catalogue;
}

std::vector<Template> EnemyTemplates() {
    // These two are projectiles, not enemies, so the catalogue lacks them and they are put in by
    // hand.
    std::vector<Template> templates{ThrownAxeTemplate(), SorcererBallTemplate()};
    for (const EnemyData& enemy : EnemyCatalogue().enemies) {
        templates.push_back(enemy.enemyPrefab);
    }
    return templates;
}

} // namespace Halvesk
