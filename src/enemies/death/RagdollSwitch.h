#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class MeshRenderer;

/// Beside an animator: at a cue of the death clip, hands the figure over to a ragdoll with the same bones.
class RagdollSwitch : public Component, public IResetable {
public:
    // Set by the template.
    Ref<MeshRenderer> animated;
    Ref<MeshRenderer> ragdoll; ///< On an inactive object.

    void Collapse();
    void ResetElement() override { ShowRagdoll(false); }

private:
    void ShowRagdoll(bool isShown);
};

} // namespace Halvesk
