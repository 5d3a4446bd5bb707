#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Image;

/// A bar of three pictures that shows for a while after each change of health, and fades before it hides.
class FadingHealthBar : public Component {
public:
    // Set by the template.
    Ref<Image> FillBarPart;
    Ref<Image> BackgroundPart;
    Ref<Image> OutlinePart;
    float timeToShowHealthBarAfterHit = 3;
    float healthBarScalingFactor = 0.03f;
    float timeOfHealthBarVanishing = 1;

    bool IsHealthBarVisible() const;
    void ShowHealthBar();
    void HideHealthBar();

protected:
    /// Shows the bar, and starts its time anew.
    void ShowForAWhile();
    /// Each frame while the bar is shown.
    virtual void FaceEye(const SceneObject& eye) = 0;

private:
    void Update() override;

    void SetAlpha(float alpha);
    void SetPartsEnabled(bool enabled);

    float timeFromLastHit = 0;
    bool isCountingDown = false;
};

} // namespace Halvesk
