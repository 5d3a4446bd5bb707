#pragma once

#include "content/models/MeshBuilder.h"
#include "content/models/enemies/HumanoidLook.h"
#include "content/models/enemies/HumanoidRig.h"

namespace Halvesk {

/// A whole figure with its gear as one mesh on the bones of a HumanoidRig. Build it once for each look.
struct HumanoidModel {
    explicit HumanoidModel(const HumanoidLook& look);

    /// Shows the figure; the caller gives it bones.
    MeshRenderer& AddTo(SceneObject& object) const;

    SharedMesh mesh;
    /// Without the teeth, studs and bevels, which no shadow shows.
    SharedMesh shadowMesh;
};

/// What the pieces of that mesh are drawn with.
struct HumanoidDraft {
    MeshBuilder builder;
    const HumanoidLook& look;

    MeshBuilder On(Bone bone) const { return builder.OnBone(static_cast<int>(bone)); }
    /// Mirrored on the left, so that X always points outwards.
    MeshBuilder On(Bone bone, const HumanoidBuild::Side& side) const { return On(bone).Scaled({side.sign, 1, 1}); }
    /// Widened and flattened, so that a round shape fits the trunk.
    MeshBuilder AroundTrunk(Bone bone) const { return On(bone).Scaled({look.girth, 1, 0.72f}); }

    Paint Skin() const { return Paint(look.skin).Mottled(0.04f); }
    Paint Cloth() const { return Paint(look.cloth).Mottled(); }
    Paint Metal() const { return Paint(look.metal).Shiny(0.7f); }
};

void DrawOrcBody(const HumanoidDraft& draft);
void DrawSkeletonBody(const HumanoidDraft& draft);
void DrawOgreBody(const HumanoidDraft& draft);
void DrawArmour(const HumanoidDraft& draft);
void DrawHeadgear(const HumanoidDraft& draft);

} // namespace Halvesk
