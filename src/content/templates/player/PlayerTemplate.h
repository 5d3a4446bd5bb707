#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

/// The player of the co-op modes, for the networked pool.
Template PlayerTemplate();

} // namespace Halvesk
