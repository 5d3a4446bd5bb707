#pragma once

#include "content/scenes/WaveMapLayout.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

#include <span>

namespace Halvesk {

class PickableItemHandleController;
class PlayerCameraController;
class TeleportCollider;

/// What a match needs to have players: their registry and colours, haptics, the pause flag, and the eye with its
/// fade. Displays that are locked to the head go below the result's `cameraRig`.
PlayerCameraController& AddPlayerServices(Scene& scene);

/// The platforms' markers, triggers and anchors, the teleport services, and the local player's spawn on the first
/// platform, which is returned. Add it after the services that a new player needs. The first platform is shared; the
/// others hold one player each, and the nearest in view of the first bears a hint if `hasHint`. With `stageSizes`
/// the platforms stand in stages below the root, that many to each stage in order. Every platform is named by its
/// place, "Teleoprt Platform 3" or "Teleoprt Platform 2.1".
TeleportCollider& AddTeleportPlatforms(Scene& scene, std::span<const PlatformLayout> platforms, const Template& player,
                                       bool hasHint = true, std::span<const std::size_t> stageSizes = {});

/// A stand on the floor that holds a burning torch.
PickableItemHandleController& AddTorchRack(Scene& scene, const Pose& floor);

} // namespace Halvesk
