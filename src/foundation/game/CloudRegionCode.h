#pragma once

namespace Halvesk {

/// The regions of the room service. The settings store the number.
enum class CloudRegionCode { asia, au, cae, cn, eu, in, jp, ru, rue, sa, kr, us, usw, none };

} // namespace Halvesk
