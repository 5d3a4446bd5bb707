#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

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
    /// The ink of the result when the escort's cart has been delivered; a defeat keeps the ink it was made with.
    Color deliveredColor{};

    /// How the match ended: on an escort whose cart has passed the last gate, that it was delivered; otherwise the
    /// map's has-fallen text. The result's text is this, at every language change too.
    static std::string ResultText();

private:
    void Awake() override;
    void ShowResult();

    /// The ink that the result was made with, taken before the first result is shown.
    std::optional<Color> defeatColor;
};

} // namespace Halvesk
