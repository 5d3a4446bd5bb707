#include "content/CollisionMatrix.h"

#include "foundation/layers/LayerType.h"
#include "platform/physics/Physics.h"

namespace Halvesk {
namespace {

template <class... Others>
void Meets(LayerType layer, Others... others) {
    const int number = static_cast<int>(layer);
    Physics::SetLayersMet(number, Physics::LayersMet(number) | LayerMask::Of(others...));
}

} // namespace

// Each pair is named once and holds both ways. Rays find every layer; ui exists for them alone.
void SetUpCollisionMatrix() {
    using enum LayerType;
    for (int layer = 0; layer < LayerCount; ++layer) {
        Physics::SetLayersMet(layer, {});
    }

    // Props and level triggers. Ground and buildings are terrain, which living enemies never meet.
    Meets(defaultLayerName, defaultLayerName, terrain, water, bodyPart, player, controller, ragdoll);
    Meets(ignoreRaycast, defaultLayerName, terrain, bodyPart, player, controller);
    // A boat's hull trigger, which meets the sea only once the hull has gone under.
    Meets(ignoreRaycast, water);

    Meets(arrow, defaultLayerName, ignoreRaycast, terrain, water, bodyPart, ragdoll, freezeLayer, axe, player);
    Meets(axe, defaultLayerName, ignoreRaycast, terrain, water, player);
    // A spell thrown by an enemy bursts on the ground, on buildings and on players, and passes the triggers of roads.
    Meets(enemySpell, terrain, water, player);
    Meets(catapultRock, defaultLayerName, terrain, water, bodyPart, freezeLayer);

    // The volume in which an archer notices players, and the one that draws homing arrows.
    Meets(target, player);
    Meets(wyvernGuidedArrowCollider, arrow);

    // The areas of spells and the zones across roads that enemies walk into, which must not stop axes.
    Meets(transparentFx, bodyPart);

    // The front and back of a frozen enemy, which others run into.
    Meets(freezeLayer, bodyPart);
    Meets(OrcCartTrigger, bodyPart);
    Meets(ragdoll, terrain, water);

    Meets(player, terrain);
    Physics::SetLayersMet(SoleLayer, LayerMask::Of(terrain));
    Physics::SetLayersMet(WaderLayer, LayerMask::Of(water));
    Physics::SetLayersMet(ArrowTouchLayer, LayerMask::Of(arrow));
    Meets(controller, controller, player);
}

} // namespace Halvesk
