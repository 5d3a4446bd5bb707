#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Image;

/// Something in the world that shows an icon while it can be used.
class IWithIcon {
public:
    virtual bool ShouldDisplayIcon() const = 0;

protected:
    ~IWithIcon() = default;
};

/// Makes the image on its object pulse and face the player while its item can be used.
class InteractableItemIcon : public Component {
public:
    // Set by the template.
    float distanceModifier = 0.03f;
    float positionOffset = 1;
    float animTime = 2;
    float animSizeMultiplier = 1.1f;
    Ref<IWithIcon> connectedObject;

private:
    void Awake() override;
    void Update() override;

    void AdvanceTimer();

    Ref<Image> image;
    Vector3 defaultScale{1};
    float timer = 0;
    bool IsRising = false;
};

} // namespace Halvesk
