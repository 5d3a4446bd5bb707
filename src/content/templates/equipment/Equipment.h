#pragma once

#include "content/scenes/player/MenuRig.h"
#include "content/templates/player/PlayerAnchors.h"

#include <vector>

namespace Halvesk {

class HelmetModelInfo;

/// Every bow's look on both hand sets, every helmet on the head, and the changers that pick among them. Add it after
/// the bows and the PlayerController.
void AddEquipment(const PlayerAnchors& player);

/// The player's counters for the feats.
void AddGameOverStats(const PlayerAnchors& player);

/// The worn bow in the menu's hands, with its EquipmentChangesManager.
void AddMenuEquipment(SceneObject& rigRoot, const MenuRig& rig);

/// Every helmet around the object, hidden, and their PlayerHelmetsSetter on it.
std::vector<Ref<HelmetModelInfo>> AddHelmets(SceneObject& skull);

} // namespace Halvesk
