/*
 * Gathers the templates of players, projectiles, carts, enemies and spells into one container, and
 * names the subset that players create for themselves. The container is built on the first call
 * and kept, while the list of names is made afresh on each call. The two lists are written out
 * separately, so a new projectile of the player's has to be added to both.
 */
#include "content/templates/NetworkedTemplates.h"

#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "content/templates/escort/CartTemplates.h"
#include "content/templates/player/PlayerTemplate.h"
#include "content/templates/siege/CatapultRockTemplate.h"
#include "content/templates/spells/SpellTemplates.h"

namespace Halvesk {

const PrefabsContainerScriptableObject& NetworkedTemplates() {
    static const PrefabsContainerScriptableObject container = [] {
        std::vector<Template> templates = {
            PlayerTemplate(),          DeathMatchPlayerTemplate(), ArrowTemplate(),
            DeathMatchArrowTemplate(), EnemyArrowTemplate(),       CarriageCartTemplate(),
            DwarfTroopCartTemplate(),  CatapultRockTemplate(),     BallistaBoltTemplate()};
        // The braces hold both groups in an array that lives until the loop ends, so the
        // references into it stay valid.
        for (const std::vector<Template>& group : {EnemyTemplates(), SpellTemplates()}) {
            templates.insert(templates.end(), group.begin(), group.end());
        }
        return PrefabsContainerScriptableObject{templates};
    }();
    return container;
}

std::vector<std::string> PlayerTemplateNames() {
    // The enemies' arrow, the carts and the catapult's rock are left out on purpose of ownership:
    // they are not the player's to create.
    std::vector<std::string> names{PlayerTemplate().Name(), DeathMatchPlayerTemplate().Name(), ArrowTemplate().Name(),
                                   DeathMatchArrowTemplate().Name(), BallistaBoltTemplate().Name()};
    for (const Template& spell : SpellTemplates()) {
        names.push_back(spell.Name());
    }
    return names;
}

} // namespace Halvesk
