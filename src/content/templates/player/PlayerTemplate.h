#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

/// The player of the co-op modes, for the networked pool.
Template PlayerTemplate();
/// The deathmatch's player: his arrows kill, he dies for a few seconds at a time, and he has neither spells, nor
/// things to pick up, nor a helmet of his own.
Template DeathMatchPlayerTemplate();

} // namespace Halvesk
