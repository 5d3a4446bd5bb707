#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;

/// Grows a coat of ice over a freezing body. Enabled only while the coat grows.
class IceMaterialAnimator : public Component, public IResetable {
public:
    struct Coat {
        Ref<MeshRenderer> renderer;
        SharedMaterial material;
    };

    // Set by the template.
    float creatingIceDuration = 1;

    void AnimateIce(std::vector<Coat> coats);
    void ResetElement() override;

private:
    void Update() override;

    std::vector<Coat> iceRendererData;
    float creatingIceActualTime = 0;
};

} // namespace Halvesk
