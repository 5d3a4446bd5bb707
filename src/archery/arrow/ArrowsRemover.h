#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

#include <vector>

namespace Halvesk {

/// An arrow's side of the ArrowsRemover.
class ArrowResetController : public NetworkedComponent, public IResetable {
public:
    /// Does nothing to another player's arrow.
    void DestroyYourself();
    void ResetElement() override;
};

/// Bounds the arrows that this client leaves lying about, by removing its oldest.
class ArrowsRemover : public Component, public SceneService<ArrowsRemover> {
public:
    int maxNumberOfArrows = 30;

    void SetNewArrow(Ref<SceneObject> arrow);
    void AddNewArrow(SceneObject& arrow);
    void RemoveExcessiveArrows();
    void RemoveArrow(ArrowResetController& arrow);

private:
    void Awake() override;

    std::vector<Ref<ArrowResetController>> arrowsRemovers; ///< Oldest first.
};

} // namespace Halvesk
