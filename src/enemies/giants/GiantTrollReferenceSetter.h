/*
 * Holds one set of parts for each asset tier of the giant troll, and a component that applies the
 * set matching the game's quality. Both sets stay loaded in the component; SetReferences picks
 * between them.
 */
#pragma once

#include "enemies/trolls/TrollReferenceSetter.h"

namespace Halvesk {

class BodyDissapearController;
class EnemyRenderers;

/// The parts of the giant troll that differ between the asset tiers.
struct GiantTrollReferences {
    Ref<BodyFreezeEffect> SlowingEffect;
    SharedMaterial BodyMaterial;
    Halvesk::SkinQuality SkinQuality = Halvesk::SkinQuality::Auto;
    Ref<Halvesk::EnemyRenderers> EnemyRenderers;
    bool ShadowCastingMode = true;
};

class GiantTrollReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<SlowingController> slowingController;
    Ref<BodyDissapearController> bodyDissapearController;
    GiantTrollReferences trollReferencesMobile;
    GiantTrollReferences trollReferencesMobilePC;

    Halvesk::SkinQuality SkinQuality() const { return skinQuality; }
    void SetReferences() override;

private:
    // Stays Auto until SetReferences has run with a tier it knows.
    Halvesk::SkinQuality skinQuality = Halvesk::SkinQuality::Auto;
};

} // namespace Halvesk
