/*
 * Turns a layer's number into its text name by searching a fixed table.
 */
#include "foundation/layers/LayerManager.h"

#include <algorithm>

namespace Halvesk {
namespace {

struct Layer {
    LayerType layerType;
    std::string_view layerName;
};

// Holds pairs and is not indexed by number, because the numbers have gaps: 2 is followed by 4, and
// 5 by 8. A new layer needs a line here to have a name.
constexpr Layer namedLayers[] = {
    {LayerType::defaultLayerName, "Default"},
    {LayerType::transparentFx, "TransparentFX"},
    {LayerType::ignoreRaycast, "Ignore Raycast"},
    {LayerType::water, "Water"},
    {LayerType::ui, "UI"},
    {LayerType::bodyPart, "Body Part"},
    {LayerType::arrow, "Arrow"},
    {LayerType::axe, "Axe"},
    {LayerType::target, "Target"},
    {LayerType::noLight, "NoLight"},
    {LayerType::player, "Player"},
    {LayerType::secondDirectionalLight, "2ND DirectionalLight"},
    {LayerType::thirdDirectionalLight, "3RD DirectionalLight"},
    {LayerType::terrain, "Terrain"},
    {LayerType::catapultRock, "Catapult Rock"},
    {LayerType::deathIgnoreLayer, "DeathIgnoreLayer"},
    {LayerType::ragdoll, "Ragdoll"},
    {LayerType::controller, "Controller"},
    {LayerType::wyvernGuidedArrowCollider, "WyvernGuidedArrowCollider"},
    {LayerType::freezeLayer, "FreezeLayer"},
    {LayerType::OrcCartTrigger, "OrcCartTrigger"},
};

} // namespace

std::string_view LayerManager::GetLayerNameByEnum(LayerType type) {
    const Layer* layer = std::ranges::find(namedLayers, type, &Layer::layerType);
    // A type without an entry, such as enemySpell, gives an empty view. The other views point at
    // string literals, which live as long as the program.
    return layer != std::end(namedLayers) ? layer->layerName : std::string_view();
}

} // namespace Halvesk
