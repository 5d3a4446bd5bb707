#pragma once

#include "platform/rendering/Mesh.h"
#include "progression/equipment/EquipmentItemKey.h"

namespace Halvesk {

/// The helmet of a helmet or a set, around the middle of a skull that looks along +Z.
SharedMesh HelmetMeshOf(EquipmentItemKey item);

} // namespace Halvesk
