#pragma once

#include "foundation/pools/PhotonPrefabPool.h"

namespace Halvesk {

/// Everything that can be created over the network.
const PrefabsContainerScriptableObject& NetworkedTemplates();
/// Those that a player creates for itself: its player, its arrows and its spells. Enemies and their missiles are the
/// master's.
std::vector<std::string> PlayerTemplateNames();

} // namespace Halvesk
