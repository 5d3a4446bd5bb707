#pragma once

namespace Halvesk {

/// The kind of enemy that a wave or a spawner deals with.
enum class EnemyType { Orc, Troll, Dragon, Wyvern, Wolf, Boat };

} // namespace Halvesk
