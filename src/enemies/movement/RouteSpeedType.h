#pragma once

namespace Halvesk {

/// Which of its three base speeds a mover uses.
enum class RouteSpeedType { lowSpeed, normalSpeed, highSpeed };

} // namespace Halvesk
