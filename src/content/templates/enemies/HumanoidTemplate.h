#pragma once

#include "content/models/enemies/HumanoidModel.h"
#include "content/templates/enemies/HumanoidKind.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Template.h"

namespace Halvesk {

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

/// The view, health, bar, gate damage, hit and kill routers and gold of any enemy on foot.
void AddIdentity(SceneObject& root, const HumanoidKind& kind);
/// Its route and the way it goes along it.
void AddWalking(SceneObject& root, const HumanoidKind& kind);
/// What clears it away once it has died or passed the gate.
void AddLifeCycle(SceneObject& root);
void AddHumanoidBody(const HumanoidAssembly& humanoid);
void AddHumanoidVoice(const HumanoidAssembly& humanoid);
/// Plate armour clanks and giants stomp, so that they are heard coming.
void AddHeavyTread(const HumanoidAssembly& humanoid);
void AddHumanoidFreezing(const HumanoidAssembly& humanoid);
void AddHumanoidHitHandlers(const HumanoidAssembly& humanoid);
void AddAxeThrowing(const HumanoidAssembly& humanoid);
void AddBowShooting(const HumanoidAssembly& humanoid);

} // namespace Halvesk
