/*
 * Sorts the headset into one of two tiers, then picks the drawing level from that tier and the
 * build's target, which must already be set.
 */
#include "foundation/game/HeadsetQualityVersionSetter.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/input/Input.h"
#include "platform/rendering/GraphicsQuality.h"

namespace Halvesk {

void HeadsetQualityVersionSetter::Awake() {
    // The whole model name must match, so "Meta Quest 2" counts as high tier.
    const bool isLowTier = Input::DeviceModel() == "Meta Quest";
    GameInfoCore::HeadsetQualityType = isLowTier ? HeadsetQualityType::LowQuality : HeadsetQualityType::HighQuality;

    if (GameInfoCore::CurrentPlatform == TargetPlatform::PicoVR) {
        GraphicsQuality::level = GraphicsQuality::Low;
    } else if (GameInfoCore::CurrentPlatform == TargetPlatform::OculusQuest) {
        GraphicsQuality::level = isLowTier ? GraphicsQuality::Lowest : GraphicsQuality::Standalone;
    } else {
        GraphicsQuality::level = GraphicsQuality::Desktop;
    }
}

} // namespace Halvesk
