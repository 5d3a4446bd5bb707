#pragma once

#include "platform/scene/Template.h"
#include "player/hands/HandSide.h"

namespace Halvesk {

class DeathIndicatorEffectController;
class FloatTextCanvas;
class SteamVR_LaserPointer;

/// A child of the hand whose beam presses buttons with that hand's trigger. It starts disabled.
SteamVR_LaserPointer& AddLaserPointer(SceneObject& hand, HandSide side);
/// The main menu's pointer, whose teleports move `rig`.
SteamVR_LaserPointer& AddMenuLaserPointer(SceneObject& hand, HandSide side, SceneObject& rig);

/// An inactive label that floats above the head. Write a name into it through EscapeMarkup.
FloatTextCanvas& AddNameLabel(SceneObject& parent, SceneObject& head);
/// An inactive child that shows the arrow which killed the player.
DeathIndicatorEffectController& AddDeathIndicator(SceneObject& parent);
/// A text for above a teleport marker, which goes away once the match has run for a while.
Template TeleportHintTemplate();

} // namespace Halvesk
