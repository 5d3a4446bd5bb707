#pragma once

namespace Halvesk {

class MatchSceneController;
class SceneObject;

/// A wing of the multiplayer pause window, in English only, where developers reach the aiming switches in one press.
void AddPlainPausePanel(SceneObject& pauseWindow, MatchSceneController& match);

} // namespace Halvesk
