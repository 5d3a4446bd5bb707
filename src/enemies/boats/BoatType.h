#pragma once

namespace Halvesk {

/// The kinds of landing boat. A boat docks only at a harbour of its own kind.
enum class BoatType { BoatWooden = 0, BoatMetal = 1, BoatBoneSmall = 2, BoatBoneBig = 3 };

} // namespace Halvesk
