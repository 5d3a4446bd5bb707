#pragma once

#include "content/models/world/Site.h"

namespace Halvesk {

class RandomSource;

// What stands about a village after dark. Each stands on the site's origin.

/// A lantern that hangs from the arm of a crooked post about 5 high, glowing `light` and lighting the ground.
void BuildLantern(const Site& site, const Color& light);
/// A dead tree about 11 high, its bare limbs twisted and broken. Arrows stick in it.
void BuildDeadTree(const Site& site, const Color& bark, RandomSource& random);
/// Mist that creeps along the ground in a bank about `width` across, thin enough to see a foe through.
void BuildFogBank(const Site& site, const Color& mist, float width);
/// A gravestone leaning a little, about 1.4 high.
void BuildGravestone(const Site& site, const Color& stone, RandomSource& random);

} // namespace Halvesk
