#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Image;
class Text;

/// A plain level indicator that shows what its two fields say.
class ProgressBarController : public Component {
public:
    unsigned level = 0;
    /// In percent.
    int mySliderInt = 0;
    Ref<Text> levelText;
    Ref<Image> fillImage;

private:
    void Update() override;
};

} // namespace Halvesk
