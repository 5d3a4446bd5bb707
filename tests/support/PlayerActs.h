#pragma once

#include "player/hands/HandsController.h"
#include "support/Client.h"

#include <string>

namespace Halvesk {

struct Material;
class PickableItemHandleController;
class PlayerController;
class TeleportCollider;

// What a player does with a body, in this process or another.

/// Stands upright in the middle of the play area, looking along it.
void StandStill(Client& player);
/// Moves a hand to a point of the world, for a player who stands unturned on that platform.
void Reach(Client& player, const std::string& hand, const Vector3& point, const TeleportCollider& platform);
void SetInput(Client& player, const std::string& action, float x, float y = 0);
void ShootAtPlatform(Client& player, const TeleportCollider& platform);

// The objects of the match that runs in this process.

PlayerController& LocalPlayer();
HandsController& HandsOf(PlayerController& player);
TeleportCollider& Platform(int id);
PickableItemHandleController& RackTorch();
bool IsInRack(const PickableItemHandleController& item);
/// The material of the player's first glove.
const Material& GloveMaterialOf(const PlayerController& player);

} // namespace Halvesk
