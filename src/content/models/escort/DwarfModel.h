#pragma once

#include "content/models/MeshBuilder.h"
#include "platform/animation/AnimatorGraph.h"

#include <vector>

namespace Halvesk {

class Animator;

/// How tall a dwarf stands against a humanoid of size 1, and how broad.
inline constexpr float DwarfSize = 0.62f;
inline constexpr float DwarfGirth = 1.45f;
inline constexpr int DwarfLooks = 4;

/// The weapons a dwarf may carry; each is its own object on the weapon bone, so that one can be shown.
enum class DwarfWeapon { Hammer, Axe, Mace, Pick };
inline constexpr int DwarfWeaponCount = 4;

/// One dwarf's figure below an object: the jointed body with its shield, the weapons in its hand and its animator.
struct DwarfFigure {
    Ref<SceneObject> figure;
    Ref<Animator> animator;
    std::vector<Ref<SceneObject>> weapons;
    /// On the shield's face, for the blows that it takes.
    Ref<SceneObject> shield;
};

/// `look` picks the dwarf's clothes, beard and helmet, from 0 to DwarfLooks - 1.
DwarfFigure AddDwarfFigure(SceneObject& parent, int look);

/// Runs with the shield raised ("Shield_Run"), stands, blocks, backs into the shield line, turns on the spot and
/// kneels, after the flags of the dwarf's animator controller.
AnimatorGraphRef DwarfGraph();

} // namespace Halvesk
