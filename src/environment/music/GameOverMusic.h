#pragma once

#include "platform/rendering/Gradient.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;

/// Swells in from its beginning while the game-over menu is shown, and dies away when that is hidden.
class GameOverMusic : public Component {
public:
    /// The full level is this curve's value at `maxVolume`.
    Ramp<float> volume{{0, 0}, {1, 1}};
    float maxVolume = 1;
    Ref<AudioSource> gameoverMusic;
    /// Without one the music always plays.
    Ref<SceneObject> gameoverMenu;
    /// The share of the full level by which it rises or falls in a second.
    float volumeSwellMultiplier = 1;

private:
    void Awake() override;
    void Update() override;

    float timer = 0;
    bool volumeSwell = false;
    bool volumeDown = false;
};

} // namespace Halvesk
