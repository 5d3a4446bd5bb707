#pragma once

#include "content/templates/player/PlayerAnchors.h"
#include "content/templates/player/TrackedRig.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;
class PlayerInitializer;

/// Gives the initialiser's player both hand sets, the hands' grabbers and their gesture inputs.
PlayerAnchors AddPlayerHands(PlayerInitializer& parts, const TrackedRig& rig);
std::vector<Ref<MeshRenderer>> GlovesBelow(const SceneObject& object);

} // namespace Halvesk
