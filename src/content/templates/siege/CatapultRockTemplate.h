#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

/// The networked rock that the master loads into a catapult, from the pool.
Template CatapultRockTemplate();

} // namespace Halvesk
