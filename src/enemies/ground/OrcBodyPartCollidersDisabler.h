#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class ArrowFlyController;

/// On a trigger around an enemy: its bones' colliders are only on from when something enters until the last arrow in
/// it has left or stopped.
class OrcBodyPartCollidersDisabler : public Component, public IResetable {
public:
    // Set by the template.
    std::vector<Ref<Collider>> bodyPartColliders;

    int NumberOfArrowsInTrigger() const { return static_cast<int>(arrowsInTrigger.size()); }

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    void ResetElement() override;

private:
    void CountDown(Ref<ArrowFlyController> arrow);
    void SetCollidersEnabled(bool enabled);

    std::vector<Ref<ArrowFlyController>> arrowsInTrigger;
};

} // namespace Halvesk
