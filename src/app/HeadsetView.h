#pragma once

#include "platform/math/Pose.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

class Camera;

/// Places a headset's eyes in the world, so that the world stands still however the head moves.
class HeadsetView {
public:
    /// `eye` and `head` are in the play area, in metres; `head` is the pose that the game last took. The camera may
    /// be empty.
    Pose InWorld(const Pose& eye, const Pose& head, const Ref<Camera>& camera);

private:
    Ref<Camera> lastCamera;
    /// The pose in the play area that the camera stands for.
    Pose anchor;
};

} // namespace Halvesk
