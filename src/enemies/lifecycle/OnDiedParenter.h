#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class HealthStateController;
class PhotonPrefabPoolElement;

/// Leaves the body of an enemy that dies aboard something on it, to move with it and go back to the pool with it.
class OnDiedParenter : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    Ref<PhotonPrefabPoolElement> photonPrefabPoolElement;

    /// `parent` carries a network view.
    void Init(SceneObject& parent);
    void RemoveTargetParent();
    void ResetElement() override { RemoveTargetParent(); }

private:
    static constexpr int noView = -1;

    void Enabled() override;
    void Exchange(Stream& stream) override;

    void AttachToParent();

    Ref<SceneObject> targetParent;
    int targetParentViewId = noView;
    bool shouldBeParented = false;
};

/// A trigger through which enemies step off what has carried them.
class TargetParentRemover : public Component {
public:
    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
