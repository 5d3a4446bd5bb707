#pragma once

#include "foundation/game/Quality.h"
#include "foundation/quality/ISettable.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

/// Gives an arrow the mesh of the asset tier.
class ArrowMeshSetter : public Component, public ISettable {
public:
    SharedMesh pcMesh;
    SharedMesh mobileMesh;
    Ref<MeshRenderer> meshFilter;

    void SetReferences() override { meshFilter->mesh = ForQuality(pcMesh, mobileMesh); }
};

} // namespace Halvesk
