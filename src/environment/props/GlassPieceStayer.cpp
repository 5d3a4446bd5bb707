/*
 * On waking, strips the rigid body and collider from each piece of the chosen set, which leaves
 * the pieces' renderers in place.
 */
#include "environment/props/GlassPieceStayer.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void GlassPieceStayer::Awake() {
    // An index outside the list, and so any index into an empty one, keeps no pieces back. The
    // sign is tested first because the cast would turn a negative into a huge number.
    if (randomNumber < 0 || static_cast<std::size_t>(randomNumber) >= glassPiecesSets.size()) {
        return;
    }
    for (const Ref<MeshRenderer>& piece : glassPiecesSets[static_cast<std::size_t>(randomNumber)].piecesSet) {
        if (!piece) {
            continue;
        }
        if (const Ref<RigidBody> body = piece->Object().Get<RigidBody>()) {
            body->Destroy();
        }
        if (const Ref<Collider> collider = piece->Object().Get<Collider>()) {
            collider->Destroy();
        }
    }
}

} // namespace Halvesk
