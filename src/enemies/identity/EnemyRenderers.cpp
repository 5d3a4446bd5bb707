/*
 * Joins the three lists into one member, so an earlier returned reference also shows the latest
 * refill.
 */
#include "enemies/identity/EnemyRenderers.h"

namespace Halvesk {

const std::vector<Ref<MeshRenderer>>& EnemyRenderers::Renderers() {
    allRenderers = bodyRenderers;
    allRenderers.insert(allRenderers.end(), skinRenderers.begin(), skinRenderers.end());
    allRenderers.insert(allRenderers.end(), itemsRenderers.begin(), itemsRenderers.end());
    return allRenderers;
}

} // namespace Halvesk
