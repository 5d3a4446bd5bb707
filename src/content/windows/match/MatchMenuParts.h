#pragma once

#include "content/windows/WindowKit.h"
#include "ui/windows/WindowsTransitionController.h"

// What the single-player and the multiplayer windows of a match have in common.
namespace Halvesk {

class GoldUICore;
class LevelUI;
class MatchSceneController;

/// The level bar and the gold of a finished match.
struct EarningsDisplay {
    SceneObject& group;
    LevelUI& level;
    GoldUICore& gold;
};

EarningsDisplay AddEarningsDisplay(const Area& area);

/// A caption and, beside it, a large number that a controller writes. Both are on a group of their own.
Text& AddFigure(const Area& area, const std::string* caption);
/// The same with a caption that says all, colon included.
Text& AddFigure(const Area& area, const Caption& caption);

Area AddQuitConfirmation(SceneObject& menu, MatchSceneController& match);
Area AddRestartConfirmation(SceneObject& menu, MatchSceneController& match);

/// A transition controller on its own object, for which WindowType::Menu is `home`.
WindowsTransitionController& AddTransitions(SceneObject& menu, const Area& home, std::vector<WindowTransition> others);

/// The windows of those transitions, after `first`.
std::vector<Ref<SceneObject>> WindowsOf(std::vector<Ref<SceneObject>> first, std::span<const WindowTransition> others);

} // namespace Halvesk
