#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class Camera;

/// A camera that a person flies from the desktop: the axes "Horizontal" turn it and "Vertical" take it forward and
/// back, at the same pace whatever the frame rate.
class CamMove : public Component {
private:
    void Update() override;
};

/// Goes from one camera to the next, after the last back to the first, by a button over the desktop view. Only the
/// camera at `index` is enabled.
class ChangeCamera : public Component {
public:
    static constexpr std::string_view Label = "Next camera";

    std::vector<Ref<Camera>> cameras;
    int index = 0;

    void ChangeCameraOnClick();

private:
    void Update() override;
};

} // namespace Halvesk
