#pragma once

#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

#include <span>
#include <vector>

namespace Halvesk {

class EagleController;
class RoutePoint;
class GateExplosionController;
class Scene;
class SpecialSoundEffects;
class WavesController;
struct WaveMapLayout;
class WheelController;

/// Each scene gets one of these two, which also applies the music and sound settings.
void AddMenuMusic(Scene& scene);
/// The match's music gives way to the lament while `gameOverMenu` is shown.
void AddMatchMusic(Scene& scene, SceneObject& gameOverMenu);

/// The war horn and the screams from behind the gate, with a view of their own. The scene needs a SpawnController.
SpecialSoundEffects& AddSpecialSounds(Scene& scene, const Pose& gate);
/// The blast at the gate and the fires on those roofs.
GateExplosionController& AddBurningTown(Scene& scene, const Pose& gate, std::span<const Vector3> fires);

/// A bell in its frame, which rings for the player whose arrow swings it.
void AddAlarmBell(Scene& scene, const Pose& ground);

/// A mill house by the water with its wheel, whose lowest paddles dip below `water`, the surface under the axle. The
/// axle runs along Z; arrows on its paddles push the wheel on or back.
WheelController& AddWaterMill(Scene& scene, const Pose& water);

/// A fishing boat under sail that goes round and round through those points on the water, in curves joined without a
/// kink, the same on every client.
void AddSailingFishingBoat(Scene& scene, std::span<const Vector3> round, const Color& hull, const Color& sail);

/// Birds circling high over the platforms and over the land beyond the gate, until the waves grow crowded.
SceneObject& AddBirdFlocks(Scene& scene, const WaveMapLayout& layout, WavesController& waves);

/// On each of the first two platforms, by the rail at the back: a crate that arrows and knocks break, with a keg on it
/// that a hand takes and throws, and a pane of glass that an arrow shatters.
void AddPlatformProps(Scene& scene, const WaveMapLayout& layout);

/// Lanterns hung over the way from the first of the enemies' entrances, on posts at its side, low enough that the horde
/// walks into them: the first knock puts one out.
void AddRoadLanterns(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances);

/// An eagle that sits on a roof at `perch`, facing along its Z, and flies off over the land a few seconds in.
EagleController& AddEagle(Scene& scene, const Pose& perch);

void AddWaterfallSound(SceneObject& parent, const Vector3& position);
/// Wind and birds, heard everywhere.
void AddFairDaySounds(SceneObject& parent);
/// Wind and birds in a dry room; a dark sky, thunder and lightning in a rainy one. `gate` faces the open land.
void AddWeather(Scene& scene, const Pose& gate);

} // namespace Halvesk
