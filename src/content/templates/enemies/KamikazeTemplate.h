#pragma once

namespace Halvesk {

struct HumanoidAssembly;

/// A lit powder barrel on the back, and what sets it off: an arrow in it, the carrier's fall, the gate, or his attack
/// on the cart.
void AddBarrelCarrying(const HumanoidAssembly& humanoid);

} // namespace Halvesk
