#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Text;

/// Fills in and shows the game-over panel of an offline match.
class GameOverMenuSingleplayer : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> gameOverWindow;
    Ref<Text> pointsText;
    Ref<Text> wavesText;
    Ref<SceneObject> waveTransform;
    Ref<SceneObject> pointsTransform;
    Ref<SceneObject> yourStrongholdHasFallenTransform;
    /// Where those three go in arcade mode, which shows no level and no gold.
    Vector3 arcadeWavePosition{};
    Vector3 arcadePointsPosition{};
    Vector3 arcadeYourStrongholdHasFallenPosition{};

private:
    void Awake() override;
    void ShowResult();
};

} // namespace Halvesk
