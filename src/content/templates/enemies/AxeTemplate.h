#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

/// The networked axe that an axeman throws.
Template ThrownAxeTemplate();

} // namespace Halvesk
