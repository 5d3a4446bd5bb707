#pragma once

namespace Halvesk {

/// The physics layers. Each value is the layer's number.
enum class LayerType {
    defaultLayerName = 0,
    transparentFx = 1,
    ignoreRaycast = 2,
    water = 4,
    ui = 5,
    bodyPart = 8,
    arrow = 9,
    axe = 10,
    target = 11,
    noLight = 13,
    player = 14,
    secondDirectionalLight = 15,
    thirdDirectionalLight = 16,
    terrain = 17,
    catapultRock = 18,
    deathIgnoreLayer = 19,
    ragdoll = 20,
    controller = 21,
    wyvernGuidedArrowCollider = 22,
    freezeLayer = 23,
    OrcCartTrigger = 26,
    enemySpell = 27,
};

} // namespace Halvesk
