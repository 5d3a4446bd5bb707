/*
 * Casts a ray each frame and turns a change of the object it hits into pointer events and button
 * highlights. Update offers the hit to Track, then compares it with previousContact, then fits the
 * beam. The trigger arrives separately through input events, so Press acts on the contact that the
 * last Update stored and casts no ray of its own. Subclasses build on the shared previousContact
 * and unPressed.
 */
#include "ui/pointers/SteamVR_LaserPointer.h"

#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"
#include "ui/buttons/VrButton.h"

namespace Halvesk {

namespace {

/// Of a beam that hits nothing.
constexpr float FullBeamLength = 100;

} // namespace

void SteamVR_LaserPointer::Awake() {
    holder = Object().AddChild("Holder");
    pointer = holder->AddChild("Beam");
    pointer->SetActive(false);
    pointer->SetLayer(LayerType::transparentFx);
    pointer->Add<MeshRenderer>(beamMesh, MakeMaterial({.color = color, .shading = Shading::Unlit})).castsShadows =
        false;
    if (addRigidBody) {
        pointer->Add<RigidBody>(RigidBody::Kinematic);
        pointer->Add<Collider>().SetTrigger();
    }
    SetBeamLength(FullBeamLength);
}

void SteamVR_LaserPointer::Enabled() {
    pointer->SetActive(true);
    WhileEnabled(uiInteractionInput->OnPressed, &SteamVR_LaserPointer::Press);
    WhileEnabled(uiInteractionInput->OnReleased, &SteamVR_LaserPointer::Release);
}

void SteamVR_LaserPointer::Disabled() {
    pointer->SetActive(false);
    // Forgets the contact as well, so after enabling again the same object counts as newly hit and
    // its button is activated again. PointerOut is not raised here.
    DisablePreviousSelectedItem();
    // A press that disables its own pointer would otherwise never end.
    Release();
}

void SteamVR_LaserPointer::Update() {
    const std::optional<RayHit> hit = Physics::Raycast(Object().Position(), Object().Forward(), Reach, layerMask);
    // Has to come before FollowContact, while previousContact still holds the object of the frame
    // before.
    Track(hit);
    FollowContact(hit);
    SetBeamLength(hit ? hit->distance : FullBeamLength);
}

void SteamVR_LaserPointer::FollowContact(const std::optional<RayHit>& hit) {
    const Ref<SceneObject> contact = hit ? &hit->collider->Object() : nullptr;
    // Resting on one object raises no further events, so its button is activated once per visit.
    if (contact == previousContact) {
        return;
    }
    if (previousContact) {
        OnPointerOut({.target = previousContact});
    }
    // Also empties previousContact, which is why a miss needs no branch of its own below.
    DisablePreviousSelectedItem();
    if (contact) {
        OnPointerIn({.distance = hit->distance, .target = contact});
        previousContact = contact;
        if (const Ref<VrButton> button = ButtonOn(contact)) {
            button->ActivateButton();
        }
    }
}

void SteamVR_LaserPointer::DisablePreviousSelectedItem() {
    if (const Ref<VrButton> button = ButtonOn(std::exchange(previousContact, nullptr))) {
        button->DeactivateButton();
    }
}

void SteamVR_LaserPointer::SetBeamLength(float length) {
    pointer->SetLocalScale({thickness, thickness, length});
    // The cube is centred on its origin, so it moves forward by half its length to begin at the
    // holder: a length of 10 puts the centre at 5 and spans 0 to 10.
    pointer->SetLocalPosition({0, 0, length / 2});
}

void SteamVR_LaserPointer::Press() {
    unPressed = false;
    if (const Ref<VrButton> button = ButtonOn(previousContact)) {
        button->FireButton();
    }
}

Ref<VrButton> SteamVR_LaserPointer::ButtonOn(const Ref<SceneObject>& object) {
    return object ? object->Get<VrButton>() : nullptr;
}

} // namespace Halvesk
