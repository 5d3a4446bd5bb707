#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// On an archer's bow: while the string is drawn, points the right axis of the drawing hand, and so the arrow, at it.
class EnemyBowAdjuster : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<SceneObject> handWithArrowReference;

    bool IsAdjustingBow() const { return isAdjustingBow; }
    void SetIsAdjustingBow(bool value);
    void ResetElement() override { SetIsAdjustingBow(false); }

private:
    void Awake() override;
    void LateUpdate() override;
    void Exchange(Stream& stream) override;

    /// Relative to the arm, so that it is right whichever way the archer has turned since.
    Quaternion initialHandWithArrowRotation{};
    bool isAdjustingBow = false;
};

} // namespace Halvesk
