#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;

/// Everything that is seen of an enemy.
class EnemyRenderers : public Component {
public:
    // Set by the template.
    std::vector<Ref<MeshRenderer>> bodyRenderers;
    std::vector<Ref<MeshRenderer>> skinRenderers;
    std::vector<Ref<MeshRenderer>> itemsRenderers;

    /// The three lists in that order. Every call refills and returns the same list.
    const std::vector<Ref<MeshRenderer>>& Renderers();

private:
    std::vector<Ref<MeshRenderer>> allRenderers;
};

/// Renderers that change together between their own materials and those of frost, one for each slot.
struct BodyVisualEffectRendererData {
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<SharedMaterial> defaultMaterials;
    std::vector<SharedMaterial> iceMaterials;
};

} // namespace Halvesk
