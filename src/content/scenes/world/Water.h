#pragma once

#include "platform/rendering/Mesh.h"
#include "platform/scene/Template.h"

#include <string>

namespace Halvesk {

class SceneObject;
enum class WaterSize;

/// How deep below its surface a body of water is felt: deep enough that nothing falling at a few hundred units a
/// second passes it between two steps of physics.
inline constexpr float WaterVolumeDepth = 8;

/// A body of water: its surface, and below it a volume on the water layer tagged "Water", which arrows and what falls
/// pass into and which says how big a splash they make. The surface is a flat mesh; the volume covers its bounds. An
/// arrow that enters splashes where its flight crosses the surface, which a collider that meets nothing marks.
SceneObject& AddWaterBody(SceneObject& parent, std::string name, SharedMesh surface, WaterSize size);

/// Thrown up where a body falls into water, from the local pool: a tall one for open water, a low one for a pool or
/// a river.
Template WaterSplashTemplate(WaterSize size);
/// Kicked up by a foot that steps in shallow water, from the local pool.
Template WadingSplashTemplate();

} // namespace Halvesk
