#pragma once

#include "content/scenes/EscortMapLayout.h"

namespace Halvesk {

class Scene;
class Template;
enum class MapNames;

/// Everything that escort maps share: the stages with their platforms and gates, the cart's road and its spawner,
/// the waves' ways, the rules of the escort on the co-op match and its wave loop, the menus and the boards. What
/// there is to see around the road comes from the stage scenes. The waves are those of data/waves/LEVEL.json.
void BuildEscortMatch(Scene& scene, MapNames level, const EscortMapLayout& layout, const Template& cart);

} // namespace Halvesk
