#pragma once

namespace Halvesk {

/// The kind of match that a map plays.
enum class GameType { Waves, Deathmatch, Payload, Menu };

} // namespace Halvesk
