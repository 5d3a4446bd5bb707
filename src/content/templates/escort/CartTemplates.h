#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

class CartController;
class ICartBehaviour;
class HealthStateController;
class RouteController;
struct CartVoice;

/// The escort's carts, made by the master through the network pool. The scene's cart spawner names one of them. The
/// carriage's walker is its horse, which sets off from the road's first point; the coach follows 8 units behind.
Template CarriageCartTemplate();
Template DwarfTroopCartTemplate();

/// How many spare route points the scene's pool must hold for the attack slots of either cart.
inline constexpr int CartSlotRoutePoints = 32;

/// The troop's three column routes lie this far apart, left, middle and right, each starting at a point tagged with
/// its column. The middle dwarf walks in front; each side column holds this many, one spacing apart.
inline constexpr float TroopColumnSpacing = 2.6f;
inline constexpr int TroopDwarfsInColumn = 3;
inline constexpr float TroopDwarfSpacing = 2.4f;

/// One arrow of the stream along the road ahead of the cart, for the local pool.
Template CartDirectionIndicatorTemplate();

/// What both carts share: a health bar over `health`, the cart's rules with the threat sphere, the attack trigger
/// with its slot groups round the cart, the gate trigger and the voice. The volumes follow `carrier`, whose
/// middle lies `middle` ahead of it; the slots lie on an ellipse of those half-axes, whose front half reaches
/// `frontLength` ahead of the middle where the cart's front, a horse's head, stands out further than its back.
struct CartRules {
    SceneObject& root;
    SceneObject& carrier;
    ICartBehaviour& behaviour;
    RouteController& route;
    const CartVoice& voice;
    HealthStateController& health;
    float middle;
    float halfWidth;
    float halfLength;
    float height;
    /// Nothing for `halfLength`.
    float frontLength = 0;
};
CartController& AddCartRules(const CartRules& rules);

} // namespace Halvesk
