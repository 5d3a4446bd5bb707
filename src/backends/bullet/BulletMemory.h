#pragma once

namespace Halvesk {

/// Makes the library reuse its small blocks, so that colliders can come and go without a call to the heap. Call it
/// before the library's first allocation.
void RecycleBulletMemory();

} // namespace Halvesk
