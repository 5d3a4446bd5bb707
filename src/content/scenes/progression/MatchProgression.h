#pragma once

#include "platform/scene/Scene.h"

namespace Halvesk {

class GameOverStatsDisplayer;
class PlayerStatistics;
class Text;

struct MatchProgression {
    PlayerStatistics& statistics;
    GameOverStatsDisplayer& feats;
};

/// Points, the saving of experience, close calls in front of the gate, and the feats at the end.
MatchProgression AddMatchProgression(Scene& scene, const Pose& gate, Text& pointsText, SceneObject& titlesBoard);

} // namespace Halvesk
