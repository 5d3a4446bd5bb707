#pragma once

namespace Halvesk {

class Scene;
struct World;

/// A small meadow with two roads to a gate, for trying out enemies and effects.
const World& DevelopmentRangeWorld();

/// The range's wave match: spawners that send the kind picked on the panel of the
/// first platform, a stone on the second that clears the field when shot, an effects previewer before the third, a
/// spawner of balls on a curve, props shown and hidden with keys, and a voice test.
void BuildDevelopmentRange(Scene& scene);

} // namespace Halvesk
