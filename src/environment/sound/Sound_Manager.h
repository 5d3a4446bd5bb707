#pragma once

#include "platform/audio/AudioSource.h"

namespace Halvesk {

/// Flies an axe at the player's camera. The first source below it is the flight, the second the impact.
class Sound_Manager : public Component {
public:
    Ref<SceneObject> axe;
    Ref<SceneObject> playerCamera;

private:
    void Start() override { sources = Object().GetAllInChildren<AudioSource>(); }
    void Update() override;

    std::vector<Ref<AudioSource>> sources;
    bool play1 = true;
};

} // namespace Halvesk
