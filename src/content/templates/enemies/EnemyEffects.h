#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Template.h"

#include <span>

namespace Halvesk {

class ExplodeObject;

// For the local pool.
Template OrcRoarTemplate();
Template OrcGruntTemplate();
/// The shimmer in which an enemy vanishes into the town.
Template EnemyDisappearTemplate();

/// The look of a body that is neither frosted nor frozen, outlined to stand out from the ground.
const SharedMaterial& PlainEnemyMaterial();
/// It turns to ice by its `iceAmount`.
const SharedMaterial& EnemyIceMaterial();

struct IceChunk {
    Vector3 position;
    Vector3 size;
};

/// A child of `whole` that bursts into those chunks of ice.
ExplodeObject& AddIceBody(SceneObject& whole, std::span<const IceChunk> chunks);

} // namespace Halvesk
