/*
 * Plays the level bar from the level held before a match to the one reached after it. SetLevel
 * takes the starting snapshot and has to run before StartAnimationAfterMatch, which turns the
 * match's points into a target. Update then moves the slider towards that target and hands over to
 * IncreseLevel whenever the bar is full. The label changes separately, in a fade routine that runs
 * beside the bar.
 */
#include "progression/experience/LevelUI.h"

#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "progression/experience/LevelFunction.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/storage/SaturatedSum.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void LevelUI::SetLevel() {
    currentLevel = PlayerExperience::Level();
    startLevelProgress = static_cast<float>(PlayerExperience::NextLevelProgress()) / 100;
    newLevelProgress = startLevelProgress;
    // Saves during the match raise cachedExperience, so the match's points are later added to this
    // snapshot. Added to the cache, the saved ones would count twice.
    startExperience = PlayerExperience::cachedExperience;
    levelSlider->SetValue(startLevelProgress);
    ShowLevel();
    PlayerExperience::expirienceReachedDuringMatch = 0;
}

void LevelUI::StartAnimation(float newLevelWithProgress, bool reUpdate) {
    if (WasAlreadyLevelBarAnimated && !reUpdate) {
        return;
    }
    animationProgress = 0;
    isAnimating = true;
    // The target is measured from currentLevel and may exceed 1. From level 3 to 5.25 it is 2.25:
    // the bar fills at 2.25, again at 1.25, and stops at 0.25.
    newLevelProgress = newLevelWithProgress - static_cast<float>(currentLevel);
    WasAlreadyLevelBarAnimated = true;
}

void LevelUI::StartAnimationAfterMatch(bool reUpdate) {
    const int experience = SaturatedSum(startExperience, PlayerExperience::expirienceReachedDuringMatch);
    StartAnimation(LevelFunction::GetLevelWithProgressFromExperience(experience), reUpdate);
}

void LevelUI::Start() {
    // These colors are what DimLabels treats as full strength, so they are read before a fade can
    // change them.
    defaultTextColor = levelText->color;
    if (levelTextShadow) {
        defaultShadowTextColor = levelTextShadow->color;
    }
}

void LevelUI::Disabled() {
    // A fade that is cut short would leave the label dim, and on the old level.
    if (textFade.IsRunning()) {
        textFade.Stop();
        ShowLevel();
        DimLabels(1);
    }
}

void LevelUI::Update() {
    // Returning before the time is added freezes the progress, so a bar that was out of view goes
    // on where it stopped.
    if (!isAnimating || (ShouldAnimateOnlyWhenVisible && !IsInView())) {
        return;
    }
    animationProgress += Time::Delta() * levelTransitionSpeed;
    levelSlider->SetValue(Lerp(startLevelProgress, newLevelProgress, animationEasing(animationProgress)));
    if (levelSlider->Value() >= 1) {
        IncreseLevel();
    }
    // After a level gain animationProgress is 0 again, so the animation goes on with the remainder
    // instead of ending here.
    if (IsAnimationFinnished()) {
        isAnimating = false;
        // The fill just reached becomes the start of a later animation.
        startLevelProgress = newLevelProgress;
        newLevelProgress = 0;
    }
}

/// Tests the ball around the bounds against a cone that holds the view's rectangle.
bool LevelUI::IsInView() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const Bounds bounds = boundsCollider->WorldBounds();
    const Vector3 toBar = bounds.Center() - camera->Object().Position();
    // Half the diagonal of the bounds is the ball's radius. With atan2, a camera right at the
    // center gives 90 degrees and no division by zero.
    const float apparentRadius = Degrees(std::atan2(Length(bounds.Size()) / 2, Length(toBar)));
    constexpr float diagonalOverHeight = 1.5f;
    // A field of view of 60 degrees gives a limit of 45. The ball's apparent radius is taken off
    // first, so a bar that is partly inside still counts.
    return Angle(camera->Object().Forward(), toBar) - apparentRadius < camera->fieldOfView / 2 * diagonalOverHeight;
}

void LevelUI::IncreseLevel() {
    // Two fades at once would both write the label's color, so the earlier one ends first.
    textFade.Stop();
    textFade = StartRoutine(FadeText(levelTextTransitionSpeed));
    animationProgress = 0;
    ++currentLevel;
    startLevelProgress = 0;
    // One level of the distance has been shown, and currentLevel has grown by one, so the target
    // stays the same absolute level.
    newLevelProgress -= 1;
}

Routine LevelUI::FadeText(float delay) {
    constexpr float step = 0.01f;
    const float half = delay / 2;
    for (float left = half; left >= 0; left -= step) {
        DimLabels(Clamp01(left / half));
        co_await Seconds(step);
    }
    // The text is swapped while the label is clear. It takes currentLevel as it is at this moment.
    ShowLevel();
    co_await Seconds(step);
    for (float left = half; left > 0; left -= step) {
        DimLabels(1 - Clamp01(left / half));
        co_await Seconds(step);
    }
    // The loop ends before its share reaches 1, so the full color is set here.
    DimLabels(1);
}

void LevelUI::ShowLevel() {
    levelText->text = LocalizedStringsCore::lbLevel + " " + std::to_string(currentLevel);
    if (levelTextShadow) {
        levelTextShadow->text = levelText->text;
    }
}

void LevelUI::DimLabels(float share) {
    levelText->color = Lerp(Colors::Clear, defaultTextColor, share);
    if (levelTextShadow) {
        levelTextShadow->color = Lerp(Colors::Clear, defaultShadowTextColor, share);
    }
}

} // namespace Halvesk
