#pragma once

namespace Halvesk {

/// The scene that the game starts in.
inline constexpr const char* FirstScene = "OculusQuestLoadingScreen";

/// Tells the platform what the world is made of: the scenes by name, and which layers collide. `buildName` is a
/// build configuration in data/builds/.
void RegisterContent(const char* buildName);

} // namespace Halvesk
