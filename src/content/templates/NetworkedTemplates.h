#pragma once

#include "foundation/pools/PhotonPrefabPool.h"

namespace Halvesk {

/// Everything that can be created over the network.
const PrefabsContainerScriptableObject& NetworkedTemplates();

} // namespace Halvesk
