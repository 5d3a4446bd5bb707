#pragma once

#include "content/models/enemies/HumanoidModel.h"
#include "content/templates/enemies/HumanoidKind.h"
#include "enemies/movement/IMovementProcessor.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/physics/Shapes.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class Collider;
class EnemyThrowingController;
class ForceDirectionExploderController;
class FreezeController;
class FrozenEnemyBreakController;
class IFreezable;
class IFrozenEnemyBreakable;

struct OrcReferences;

/// The networked template of one kind, named after its EnemyPoolType.
Template HumanoidTemplate(const HumanoidKind& kind);

/// A humanoid while its template is being built. Each piece finds what the earlier ones have added.
struct HumanoidAssembly {
    const HumanoidKind& kind;
    const HumanoidModel& model;
    SceneObject& root;
    SceneObject& figure; ///< Scaled to the kind's size. It carries the animator and the receivers of its cues.
    HumanoidRig rig;
    OrcReferences& references;
    /// What its animator plays, if not a humanoid's.
    AnimatorGraphRef graph{};

    /// Converts to a Ref of whichever component is asked for: `killed.freezeController = humanoid.Part()`.
    struct AnyPart {
        const SceneObject& root;

        template <class T>
        operator Ref<T>() const {
            return *root.GetInChildren<T>(Inactive::Include);
        }
    };
    AnyPart Part() const { return {root}; }
};

/// What the builders of a creature of another shape share: its kind, its model, its root, the figure that carries
/// its look, and the joints of the figure.
template <class Kind, class Model, class Rig>
struct CreatureAssembly {
    const Kind& kind;
    const Model& model;
    SceneObject& root;
    SceneObject& figure;
    Rig rig;

    HumanoidAssembly::AnyPart Part() const { return {root}; }
};

/// The view, health, bar, gate damage, hit and kill routers and gold of any enemy on foot.
void AddIdentity(SceneObject& root, const HumanoidKind& kind);
/// The one collider of an enemy that is always on, a trigger around its whole body: the gate and spells find the
/// enemy by it, and it wakes the colliders of the bones.
void AddBodyTrigger(SceneObject& root, const Shape& shape, const Vector3& center);
/// A collider on a bone that arrows strike, bearing the tag of what they strike there.
Collider& AddBodyPart(SceneObject& part, const Shape& shape, const Vector3& center, TagType tag = TagType::Blood);
/// The bumpers of a frozen enemy, before and behind it.
struct StatueBumpers {
    Ref<ForceDirectionExploderController> front;
    Ref<ForceDirectionExploderController> back;
};
/// Makes the statue what freezing turns to ice and what a blow shatters, and lets it burst where its bumpers, at that
/// height on its figure and at those places along it, run into another enemy.
StatueBumpers AddStatueBumps(SceneObject& root, SceneObject& figure, FreezeController& freeze,
                             FrozenEnemyBreakController& breaker, Ref<IFreezable> freezable,
                             Ref<IFrozenEnemyBreakable> breakable, float height, float front, float back);
/// What throws an axe or a ball at a player in sight, cued by the throwing clip.
EnemyThrowingController& AddThrower(const HumanoidAssembly& humanoid);
/// Its route and the way it goes along it: upright, or as the processor given goes.
void AddWalking(SceneObject& root, const HumanoidKind& kind, Ref<IMovementProcessor> processor = nullptr);
/// What clears it away once it has died or passed the gate.
void AddLifeCycle(SceneObject& root);
void AddHumanoidBody(const HumanoidAssembly& humanoid);
void AddHumanoidVoice(const HumanoidAssembly& humanoid);
/// Plate armour clanks and giants stomp, so that they are heard coming.
void AddHeavyTread(const HumanoidAssembly& humanoid);
/// Splashes where it wades and where its body falls into water, and raises dust where it falls on the ground.
void AddHumanoidFootfalls(const HumanoidAssembly& humanoid);
void AddHumanoidFreezing(const HumanoidAssembly& humanoid);
void AddHumanoidHitHandlers(const HumanoidAssembly& humanoid);
void AddAxeThrowing(const HumanoidAssembly& humanoid);
void AddBowShooting(const HumanoidAssembly& humanoid);

} // namespace Halvesk
