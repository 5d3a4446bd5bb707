#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// On the mobile tier the sky is a dome around the player, which goes where he teleports to.
class MobileSkyboxController : public Component {
public:
    Ref<SceneObject> skybox;

    void MoveSkybox(const Vector3& position);

private:
    void Awake() override;
    void Enabled() override;
};

/// Lays a scene out for the mobile tier: shows what stands in for costlier things and drops some decorations.
class OculusQuestLayoutSwitcher : public Component {
public:
    std::vector<Ref<SceneObject>> objectsToEnable;
    std::vector<Ref<SceneObject>> objectsToDisable;

private:
    void Start() override;
};

} // namespace Halvesk
