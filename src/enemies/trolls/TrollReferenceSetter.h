#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class BodyFreezeEffect;
class MeshRenderer;
class SlowingController;

/// How finely a body's mesh follows its bones. This renderer always follows them exactly; the tiers keep the choice.
enum class SkinQuality { Auto, Bone1, Bone2, Bone4 };

/// The parts of a troll that differ between the asset tiers.
struct TrollReferences {
    Ref<BodyFreezeEffect> BodyVisualEffect;
    SharedMaterial addMaterial;
    SharedMaterial bodyMaterial;
    Halvesk::SkinQuality skinQuality = Halvesk::SkinQuality::Auto;
    bool ShadowCastingMode = true; ///< Whether the body casts a shadow.
    SharedMaterial helmetMaterial;
};

/// Hands the running tier's look to a troll's body.
class TrollReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<SlowingController> slowingController;
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<MeshRenderer> helmetRenderer; ///< Optional.
    TrollReferences trollReferencesMobilePC;
    TrollReferences trollReferencesMobile;

    Halvesk::SkinQuality SkinQuality() const { return skinQuality; }
    void SetReferences() override;

private:
    Halvesk::SkinQuality skinQuality = Halvesk::SkinQuality::Auto;
};

} // namespace Halvesk
