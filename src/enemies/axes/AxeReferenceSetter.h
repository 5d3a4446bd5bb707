#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class EnemyThrowingController;
class MeshRenderer;
class OrcFreezeController;

/// An axeman's weapons on one asset tier.
struct AxeReferences {
    Ref<SceneObject> Sword;
    Ref<SceneObject> SwordOnBack;
    Ref<SceneObject> Axe;
    Ref<MeshRenderer> AxeRenderer;
    Ref<SceneObject> AxeParentBone;
};

/// Hands the running tier's weapons to an axeman's components.
class AxeReferenceSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<EnemyThrowingController> orcThrowingAxeController;
    Ref<OrcFreezeController> orcFreezeController;
    AxeReferences axeReferencesMOBILE;
    AxeReferences axeReferencesPC;

    void SetReferences() override;
};

} // namespace Halvesk
