#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class ArrowFlyController;
class HomingTarget;

/// Steers a homing arrow. Its owner chooses the target and tells the others; every client steers its own copy.
class HomingController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<ArrowFlyController> arrowFlyController;
    Ref<SceneObject> homingEffect;

    bool IsHoming() const { return isHoming; }
    void SetIsHoming(bool homing);
    void SetHomingTarget(Ref<HomingTarget> target);
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<HomingController>& calls);

private:
    void Update() override;
    void Exchange(Stream& stream) override { stream.Value(isHoming, this, &HomingController::SetIsHoming); }

    void HomeArrow();
    /// The cosine between the flight and the way to that point.
    float AlignmentWith(const Vector3& point) const;
    bool IsTargetStillAvaiable() const;
    Ref<HomingTarget> GetHommingTarget() const;
    void RPCSetHomingTarget(int targetID);

    bool isHoming = false;
    Ref<HomingTarget> homingTarget;
};

} // namespace Halvesk
