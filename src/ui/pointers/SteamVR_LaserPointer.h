#pragma once

#include "platform/input/InputAction.h"
#include "platform/math/Color.h"
#include "platform/physics/LayerMask.h"
#include "platform/rendering/Mesh.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Halvesk {

class VrButton;
struct RayHit;

struct PointerEventArgs {
    float distance = 0;
    Ref<SceneObject> target;
};

/// A beam along its object's forward axis that highlights the button it rests on, and presses it with the trigger.
class SteamVR_LaserPointer : public Component {
public:
    using PointerEventHandler = Event<SteamVR_LaserPointer&, const PointerEventArgs&>;

    static constexpr float Reach = 20;

    PointerEventHandler PointerIn;
    PointerEventHandler PointerOut;

    // Set by the template.
    Ref<InputAction> uiInteractionInput;
    /// A unit cube, which is stretched into the beam.
    SharedMesh beamMesh;
    Color color;
    float thickness = 0.002f;
    /// Gives the beam a trigger collider on a kinematic body.
    bool addRigidBody = false;
    LayerMask layerMask = LayerMask::Default();

    void InitializeWithPlayer(bool isLocalPlayer) { SetEnabled(isLocalPlayer); }
    void InitializeWithoutPlayer() { SetEnabled(false); }

protected:
    /// Each frame, with what the ray has hit, before the pointer events.
    virtual void Track(const std::optional<RayHit>& /*hit*/) {}
    virtual void Press();
    virtual void Release() { unPressed = true; }

    static Ref<VrButton> ButtonOn(const Ref<SceneObject>& object);

    /// What the ray hit in the last frame.
    Ref<SceneObject> previousContact;
    bool unPressed = true;

private:
    void Awake() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    void OnPointerIn(const PointerEventArgs& args) { PointerIn(*this, args); }
    void OnPointerOut(const PointerEventArgs& args) { PointerOut(*this, args); }
    void FollowContact(const std::optional<RayHit>& hit);
    void DisablePreviousSelectedItem();
    void SetBeamLength(float length);

    Ref<SceneObject> holder;
    Ref<SceneObject> pointer;
};

} // namespace Halvesk
