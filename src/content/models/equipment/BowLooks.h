#pragma once

#include "platform/rendering/Mesh.h"
#include "progression/equipment/EquipmentItemKey.h"

namespace Halvesk {

/// The bow of a bow or a set, jointed for AddBowLook.
SharedMesh BowMeshOf(EquipmentItemKey item);

} // namespace Halvesk
