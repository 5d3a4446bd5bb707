#pragma once

#include "content/scenes/WaveMapLayout.h"
#include "platform/scene/Scene.h"

namespace Halvesk {

class Scoreboard;
class Slider;
class Text;
class WavesUI;

/// The pool of floating texts and their controller.
void AddFloatingTexts(Scene& scene);
/// Arrows at the rim of the view, and an alert, for archers who aim at the player. `eye` follows the player's head.
void AddEnemyIndicators(SceneObject& eye);

/// What the rules of a match write on the board at the gate.
struct GateDisplay {
    /// Its object also has the SliderColorTransition.
    Slider& healthSlider;
    Text& healthText;
    WavesUI& wavesUI;
    /// The running total of a single player's points.
    Text& pointsText;
};

/// A large board with the town's health and, for a single player, the wave and the points.
GateDisplay AddGateDisplay(Scene& scene, const Pose& pose);
/// What the rules of an escort write on its board of counters.
struct StageCounters {
    WavesUI& wavesUI;
    Text& pointsText;
};

/// A board with the stage under way and, for a single player, the points.
StageCounters AddStageCounters(Scene& scene, const Pose& pose);

/// A small copy of the town's health on a platform's railing, for a player whose back is to the gate.
void AddGatePlaque(Scene& scene, const PlatformLayout& platform, const GateDisplay& original);
/// A large board with the players' scores, which only shows online.
void AddWorldScoreboard(Scene& scene, const Pose& pose);
/// Keeps every scoreboard that the scene holds by now up to date: add it after them.
Scoreboard& AddScoreboardsUpdater(Scene& scene);

} // namespace Halvesk
