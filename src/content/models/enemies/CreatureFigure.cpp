/*
 * Puts a finished creature mesh on an object's renderer, with the plainer shadow mesh beside it.
 */
#include "content/models/enemies/CreatureFigure.h"

#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

MeshRenderer& CreatureModel::AddTo(SceneObject& object) const {
    auto& renderer = object.Add<MeshRenderer>(mesh);
    renderer.shadowMesh = shadowMesh;
    return renderer;
}

} // namespace Halvesk
