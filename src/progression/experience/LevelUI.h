#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class Collider;
class Slider;
class Text;

/// The level bar. It fills once for every level that was gained, and fades its label over to each new level.
class LevelUI : public Component {
public:
    Ref<Slider> levelSlider;
    Ref<Text> levelText;
    /// May be absent.
    Ref<Text> levelTextShadow;
    /// Fills a second.
    float levelTransitionSpeed = 0.5f;
    /// The seconds that the label takes to fade out and in.
    float levelTextTransitionSpeed = 1;
    float (*animationEasing)(float) = [](float progress) { return SmoothStep(0, 1, progress); };
    /// The bar waits while this collider is out of view.
    bool ShouldAnimateOnlyWhenVisible = false;
    Ref<Collider> boundsCollider;
    bool WasAlreadyLevelBarAnimated = false;

    /// Shows the stored level, and starts counting the experience of a match.
    void SetLevel();
    /// Without `reUpdate`, only the first request counts.
    void StartAnimation(float newLevelWithProgress, bool reUpdate);
    /// Animates by the experience earned since SetLevel.
    void StartAnimationAfterMatch(bool reUpdate);
    bool IsAnimationFinnished() const { return animationProgress >= 1; }
    /// The level that the bar shows now.
    int CurrentLevel() const { return currentLevel; }

private:
    void Start() override;
    void Disabled() override;
    void Update() override;

    bool IsInView() const;
    void IncreseLevel();
    Routine FadeText(float delay);
    void ShowLevel();
    void DimLabels(float share);

    int currentLevel = 0;
    /// In levels above currentLevel.
    float startLevelProgress = 0;
    float newLevelProgress = 0;
    int startExperience = 0;
    float animationProgress = 0;
    bool isAnimating = false;
    Color defaultTextColor;
    Color defaultShadowTextColor;
    RoutineHandle textFade;
};

} // namespace Halvesk
