#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Template.h"

#include <initializer_list>
#include <span>

namespace Halvesk {

class ExplodeObject;
class OnAnimationWaterSplashController;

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

/// A soft dark disc of that radius on the ground under the enemy at `root`, which needs its health already. Every
/// enemy's disc is the same mesh and material, so all of them are one draw call. It follows slopes while the enemy
/// lives, goes a little after it dies, and is not switched on for enemies of late waves.
void AddBlobShadow(SceneObject& root, float radius);

/// Feels for water at each of those feet, at `sole` in each foot's space, and splashes where one stands in it at each
/// step that the clips of `figure`'s animator cue. The feelers are switched on only while the creature at `root` is
/// near water.
OnAnimationWaterSplashController& AddWading(SceneObject& root, SceneObject& figure,
                                            std::initializer_list<SceneObject*> feet, const Vector3& sole);
/// A probe of that radius at `body`, woken when the enemy at `root` dies, that splashes once where the body comes down
/// into water: big in open water, small in a pool or a river.
void AddFallIntoWater(SceneObject& root, SceneObject& body, float radius);

/// A child of `whole` that bursts into those chunks of ice.
ExplodeObject& AddIceBody(SceneObject& whole, std::span<const IceChunk> chunks);

} // namespace Halvesk
