#pragma once

#include "archery/bow/BowLimbs.h"
#include "content/models/Palette.h"
#include "platform/rendering/MeshDraft.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

/// What grows along the back of a bow's limbs.
enum class BowOrnament { None, Plates, Leaves, Spikes, Crystals, Feathers };

/// The look of a bow. The defaults are the plain wooden one.
struct BowStyle {
    Paint limbs = Palette::Wood;
    /// The strip on the limbs' belly, and the riser.
    Paint lining = Palette::PaleWood;
    /// Collars and tips.
    Paint fittings = Palette::Bone;
    Paint grip = Palette::DarkLeather;
    BowOrnament ornament = BowOrnament::None;
    Paint ornamentPaint = Palette::Steel;
    /// A stone above and below the grip.
    std::optional<Paint> gem = std::nullopt;
    /// A factor on the limbs' girth.
    float heft = 1;
};

/// The height of the arrow's rest above the middle of the fist.
inline constexpr float ArrowRestHeight = 0.09f;

/// A jointed mesh for AddBowLook. Build it once and keep it.
SharedMesh BuildBowMesh(const BowStyle& style);
SharedMesh WoodenBowMesh();

/// A strung bow without a look, 2.5 units tall, gripped at the parent's origin, with its string towards +Z.
BowLimbs& AddBowSkeleton(SceneObject& parent);
/// A child that shows the mesh on the skeleton. Any number of looks may share one skeleton.
MeshRenderer& AddBowLook(BowLimbs& skeleton, std::string name, SharedMesh mesh);

} // namespace Halvesk
